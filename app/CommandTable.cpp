/*
 * Holds the main menu bar as constant data. It keeps the six submenu titles in display order, plus
 * one flat list of items grouped by submenu in that same order. Each item names its object,
 * caption, the main-window slot it runs, an icon and optionally a shortcut. The two accessors
 * return both arrays as spans over static storage, so callers can walk them at any time without
 * copying or freeing anything. A row with an empty object name and null caption, handler and icon
 * marks a separator.
 */
#include "app/CommandTable.h"

namespace qorvane {

namespace {

// kCommands lists its items in this same order of menus, from 系统 first to 帮助 last.
constexpr const char* kMenuTitles[] = {"系统(&S)", "星座(&Z)", "配对(&P)", "工具(&Q)", "服务(&F)", "帮助(&H)"};

// These spell the same six texts as kMenuTitles but are separate literals, so an item's menu
// matches its title by text; whether equal literals share one address is left to the compiler.
constexpr const char* kSystem = "系统(&S)";
constexpr const char* kSigns = "星座(&Z)";
constexpr const char* kPairs = "配对(&P)";
constexpr const char* kTools = "工具(&Q)";
constexpr const char* kService = "服务(&F)";
constexpr const char* kHelp = "帮助(&H)";

// Rows that give only seven values leave shortcut at its default nullptr, so only New, Open, Save,
// Print and Exit carry keys (Ctrl+N, O, S, P, Q). Only one row sets a nested submenu, and only the
// net-name row sets its own hint. Every other hint is null, which the header reads as the caption
// without trailing dots, so 打开记录... hints 打开记录. The handlers dxBarButton63Click,
// dxBarButton64Click and dxBarButton44Click are also keys of the table in OutsideLinks.cpp.
const MenuCommand kCommands[] = {
    {kSystem, nullptr, "dxBarButtonNew", "新建测算", nullptr, "dxBarButtonNewClick", nullptr, "Ctrl+N"},
    {kSystem, nullptr, "dxBarButton1", "打开记录...", nullptr, "dxBarButton1Click", ":/icons/open.svg", "Ctrl+O"},
    {kSystem, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    {kSystem, nullptr, "dxBarButton2", "保存测算", nullptr, "dxBarButton2Click", ":/icons/save.svg", "Ctrl+S"},
    {kSystem, nullptr, "dxBarButton16", "另存测算", nullptr, "dxBarButton16Click", ":/icons/saveas.svg"},
    {kSystem, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    {kSystem, nullptr, "dxBarButton61", "打印设置...", nullptr, "dxBarButton61Click", ":/icons/pagesetup.svg"},
    {kSystem, nullptr, "dxBarButton3", "打印结果", nullptr, "dxBarButton3Click", ":/icons/print.svg", "Ctrl+P"},
    {kSystem, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    {kSystem, nullptr, "dxBarButton5", "退出系统", nullptr, "dxBarButton5Click", ":/icons/exit.svg", "Ctrl+Q"},

    {kSigns, nullptr, "dxBarButton6", "本年运程", nullptr, "dxBarButton6Click", ":/icons/fortune.svg"},
    {kSigns, nullptr, "dxBarButton14", "星座运程", nullptr, "dxBarButton14Click", nullptr},
    {kSigns, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    {kSigns, nullptr, "dxBarButton76", "情商解析", nullptr, "dxBarButton76Click", ":/icons/eq.svg"},
    {kSigns, nullptr, "dxBarButton75", "星座实力", nullptr, "dxBarButton75Click", nullptr},
    {kSigns, nullptr, "dxBarButton79", "星座名人", nullptr, "dxBarButton79Click", nullptr},
    {kSigns, nullptr, "dxBarButton78", "身体保健", nullptr, "dxBarButton78Click", nullptr},
    {kSigns, nullptr, "dxBarButton77", "五大建议", nullptr, "dxBarButton77Click", nullptr},
    {kSigns, nullptr, "dxBarButton110", "星座缺陷", nullptr, "dxBarButton110Click", nullptr},
    {kSigns, nullptr, "dxBarButton112", "星座缘分", nullptr, "dxBarButton112Click", nullptr},

    {kPairs, nullptr, "dxBarButton27", "星座配对", nullptr, "dxBarButton27Click", nullptr},
    {kPairs, nullptr, "dxBarButton26", "生肖配对", nullptr, "dxBarButton26Click", nullptr},
    {kPairs, nullptr, "dxBarButton28", "血型配对", nullptr, "dxBarButton28Click", nullptr},

    {kTools, nullptr, "dxBarButton38", "周公解析", nullptr, "dxBarButton38Click", nullptr},
    {kTools, nullptr, "dxBarButton55", "解梦全书", nullptr, "dxBarButton55Click", nullptr},
    {kTools, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    {kTools, nullptr, "dxBarButton19", "手机号码分析", nullptr, "dxBarButton19Click", ":/icons/phone.svg"},
    {kTools, nullptr, "dxBarButton22", "QQ号码分析", nullptr, "dxBarButton22Click", ":/icons/qq.svg"},
    {kTools, nullptr, "dxBarButton23", "更多数字分析", nullptr, "dxBarButton23Click", ":/icons/number.svg"},
    {kTools, nullptr, "dxBarButton82", "网名分析", "网名与性格", "dxBarButton82Click", ":/icons/netname.svg"},
    {kTools, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    {kTools, nullptr, "dxBarButton39", "生男生女", nullptr, "dxBarButton39Click", ":/icons/boygirl.svg"},
    {kTools, nullptr, "dxBarButton43", "万年历法", nullptr, "dxBarButton43Click", ":/icons/calendar.svg"},

    {kService, nullptr, "dxBarButton53", "客户服务", nullptr, "dxBarButton53Click", ":/icons/service.svg"},
    {kService, nullptr, "dxBarButton63", "给我们发邮件", nullptr, "dxBarButton63Click", ":/icons/mail.svg"},
    {kService, nullptr, "dxBarButton64", "与QQ对话", nullptr, "dxBarButton64Click", ":/icons/chat.svg"},
    {kService, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    {kService, "其他产品", "dxBarButton134", "Qorvane设备管家", nullptr, "dxBarButton134Click",
     ":/icons/products.svg"},

    {kHelp, nullptr, "dxBarButton44", "公司主页", nullptr, "dxBarButton44Click", ":/icons/home.svg"},
    {kHelp, nullptr, "dxBarButton45", "关于系统", nullptr, "dxBarButton45Click", ":/icons/about.svg"},
    {kHelp, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    {kHelp, nullptr, "dxBarButton47", "软件升级", nullptr, "dxBarButton47Click", ":/icons/upgrade.svg"},
};

}  // namespace

// Both spans take their length from the arrays' static sizes, so adding a row or title needs no
// count changed elsewhere.
std::span<const char* const> MainMenuTitles() { return kMenuTitles; }
std::span<const MenuCommand> MainMenuCommands() { return kCommands; }

}  // namespace qorvane
