// The maker's contact data is shown to every user: none of it may reach a
// real person.
#include <gtest/gtest.h>

#include <string>

#include "app/MakerContact.h"
#include "app/OutsideLinks.h"

using namespace qorvane;

TEST(MakerContact, TheTelephoneNumberCannotBeAssigned) {
  // "0AA-NNNN-NNNN": an area code, then a local number, which in China never
  // begins with 0 or 1.
  const std::string telephone = kServiceTelephone;
  const std::size_t dash = telephone.find('-');
  ASSERT_NE(dash, std::string::npos);
  EXPECT_EQ(telephone.front(), '0') << telephone;
  ASSERT_LT(dash + 1, telephone.size());
  const char localFirst = telephone[dash + 1];
  EXPECT_TRUE(localFirst == '0' || localFirst == '1') << telephone;
}

TEST(MakerContact, TheQqAccountIsBelowTheFirstOneIssued) {
  const std::string qq = kSupportQq;
  ASSERT_FALSE(qq.empty());
  ASSERT_EQ(qq.find_first_not_of("0123456789"), std::string::npos) << qq;
  EXPECT_LT(std::stoll(qq), 10000) << qq;
}

TEST(MakerContact, TheLinksAreBuiltFromTheContactData) {
  EXPECT_EQ(std::string(OutsideLinkOf("dxBarButton63Click").address), std::string("mailto:") + kSupportMail);
  EXPECT_NE(std::string(OutsideLinkOf("dxBarButton64Click").address).find(std::string("Uin=") + kSupportQq + "&"),
            std::string::npos);
}
