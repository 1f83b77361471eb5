#pragma once

namespace qorvane {

// The maker's contact data, written here once: the about and customer-service
// windows show it and the mail and chat links (OutsideLinks.cpp) are built
// from it. None of it can reach a real person:
// - the mail address lies under the reserved example domain;
// - QQ accounts are numbered from 10000 upward, so a four-digit account is
//   never issued;
// - a local telephone number in China never begins with 0 (the trunk prefix)
//   or 1 (which opens the service codes such as 110 and 114), so the Guangzhou
//   (020) number 0555-0123 cannot be assigned to anyone.
inline constexpr char kContactPerson[] = "秦先生";
inline constexpr char kSupportQq[] = "8000";
inline constexpr char kServiceTelephone[] = "020-0555-0123";
inline constexpr char kSupportMail[] = "kf@qorvane.example";

}  // namespace qorvane
