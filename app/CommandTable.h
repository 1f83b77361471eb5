#pragma once
#include <span>

namespace qorvane {

// One entry of the main menu, in menu order. A separator has no caption.
struct MenuCommand {
  const char* menu;        // the submenu it belongs to, e.g. "系统(&S)"
  const char* submenu;     // a nested submenu inside it, or nullptr
  const char* objectName;  // the item's name on the form
  const char* caption;     // nullptr for a separator
  const char* hint;        // nullptr: the caption without its trailing dots
  const char* handler;     // the main window's slot it runs, e.g. "dxBarButton1Click";
                           // nullptr: the item does nothing
  const char* icon;        // a resource path, or nullptr
  const char* shortcut = nullptr;  // its key in QKeySequence's portable text ("Ctrl+N"), or nullptr
};

// The six submenus in order, and every item of the menu bar.
std::span<const char* const> MainMenuTitles();
std::span<const MenuCommand> MainMenuCommands();

}  // namespace qorvane
