#pragma once

namespace qorvane {

// The maker's contact data, written here once: the about and customer-service
// windows show it and the mail and chat links (OutsideLinks.cpp) are built
// from it. None of it can reach a real person:
// - the mail address lies under the reserved example domain;
// - the QQ account is chosen below 10000, where the service's public account
//   numbers have always started (the first accounts issued were five digits);
// - the Guangzhou (020) number 0555-0123 begins with 0, the national trunk
//   prefix, which in China's numbering plan (MIIT) opens no local number; 1
//   likewise opens only service codes such as 110 and 114.
inline constexpr char kContactPerson[] = "秦先生";
inline constexpr char kSupportQq[] = "8000";
inline constexpr char kServiceTelephone[] = "020-0555-0123";
inline constexpr char kSupportMail[] = "kf@qorvane.example";

}  // namespace qorvane
