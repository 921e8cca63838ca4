/*
 * Checks the two parsers for text typed by parents: one accepts or refuses a mailbox, the other
 * reads a whole number or gives no value.
 */
#include "services/parents/typed_text.h"

#include <gtest/gtest.h>

namespace bawl {
namespace {

TEST(TypedTextTest, Mailboxes) {
  for (const char* good : {"ana@example.org", "a.b+c@host", "zoë@exämple.org", "\"a b\\\"\"@example.org",
                           "ana@[127.0.0.1]", "Ana M. <ana@example.org>", "\"M, Ana\" <ana@example.org>",
                           "ana@example.org (home (old))", "<ana@example.org>"}) {
    EXPECT_TRUE(IsMailbox(good)) << good;
  }
  // Line breaks, tabs and other control characters are refused even inside quotes, and so is a
  // list of two addresses.
  for (const char* bad :
       {"", "ana", "ana@", "@example.org", "a@b@c", "a..b@c", "a.@c", "a@c.", "a b@c", "a@b, c@d", "Ana <a@b",
        "Ana <a@b> x", "\"a@b", "a@b (", "a@b\r\nBcc: c@d", "\"a\tb\"@c", "a\xC2\x85@b"}) {
    EXPECT_FALSE(IsMailbox(bad)) << bad;
  }
}

TEST(TypedTextTest, WholeNumbers) {
  EXPECT_EQ(ParseWholeNumber(" +1990 "), 1990);
  // Leading zeros do not make the number octal.
  EXPECT_EQ(ParseWholeNumber("-007"), -7);
  for (const char* bad : {"", "abcd", "19 90", "+-1", "1.5", "99999999999"}) EXPECT_FALSE(ParseWholeNumber(bad)) << bad;
}

}  // namespace
}  // namespace bawl
