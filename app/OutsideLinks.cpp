/*
 * Maps each main-window handler that opens something outside the program to the way it is opened
 * and its address, in one constant table. The mail and chat links are joined at compile time from
 * the contact constants, so they are as fixed as the literal addresses beside them. OutsideLinkOf
 * finds a row by handler name and throws for an unknown one.
 */
#include "app/OutsideLinks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "app/MakerContact.h"

namespace qorvane {

namespace {

// The texts joined at compile time into one NUL-terminated text, so that a
// link built from the contact data is as constant as a literal.
template <std::size_t... Sizes>
constexpr auto JoinTexts(const char (&... parts)[Sizes]) {
  // Each Sizes value counts its part's NUL, so the total drops one per part and adds one back:
  // parts "ab" and "c" (sizes 3 and 2) give 3 + 2 - 2 + 1 = 4 chars.
  std::array<char, (Sizes + ...) - sizeof...(Sizes) + 1> joined{};
  // The fold copies each part without its NUL at offset at, then moves at past it; the
  // zero-initialized array supplies the final NUL.
  std::size_t at = 0;
  ((std::copy_n(parts, Sizes - 1, joined.begin() + at), at += Sizes - 1), ...);
  return joined;
}

// Shared by the dxBarButton60Click and Label5Click rows.
constexpr char kDeviceManagerDownload[] = "https://soft.download.example/soft/qorvane-device-manager.html";
// data() of these namespace-scope constexpr arrays points into static storage, so the table rows
// can hold it as a plain const char*.
constexpr auto kSupportMailLink = JoinTexts("mailto:", kSupportMail);
constexpr auto kSupportChatLink =
    JoinTexts("http://wpa.qq.example/msgrd?V=1&Uin=", kSupportQq, "&Site=????&Menu=yes");

// The menu items and the status pane reach the desktop's default handler; the
// side-panel labels always open a browser.
const OutsideLink kLinks[] = {
    {"dxBarButton63Click", ShellWay::DefaultHandler, kSupportMailLink.data()},
    {"dxBarButton64Click", ShellWay::DefaultHandler, kSupportChatLink.data()},
    {"dxBarButton44Click", ShellWay::DefaultHandler, "https://bbs.qorvane.example/"},
    {"dxBarButton60Click", ShellWay::DefaultHandler, kDeviceManagerDownload},
    {"RzStatusPanekkClick", ShellWay::DefaultHandler, "https://www.money-partner.example/download/home-finance.html"},
    {"Label5Click", ShellWay::InternetExplorer, kDeviceManagerDownload},
    {"Label3Click", ShellWay::InternetExplorer, "https://www.qorvane.example/download/fortune-suite.html"},
    {"Label4Click", ShellWay::InternetExplorer, "https://www.qorvane.example/download/love-match.html"},
    {"Label2Click", ShellWay::InternetExplorer, "https://www.qorvane.example/download/dream-reader.html"},
    {"Label22Click", ShellWay::InternetExplorer, "https://browser.partner.example/download/browser-setup.exe"},
    {"Label26Click", ShellWay::InternetExplorer, "https://tv.partner.example/download/client?pid=qorvane2026"},
    {"Label27Click", ShellWay::InternetExplorer, "https://magazine.partner.example/reader/download?pid=qorvane2026"},
    {"Label28Click", ShellWay::InternetExplorer, "https://hdtv.partner.example/client/setup?pid=qorvane2026"},
};

}  // namespace

std::span<const OutsideLink> OutsideLinks() { return kLinks; }

// A linear scan that compares the view with each row's text and returns the first row whose
// handler matches.
const OutsideLink& OutsideLinkOf(std::string_view handler) {
  for (const OutsideLink& link : kLinks) {
    if (handler == link.handler) return link;
  }
  throw std::out_of_range("no outside link for " + std::string(handler));
}

}  // namespace qorvane
