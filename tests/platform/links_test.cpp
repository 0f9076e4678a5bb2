// Which links may leave the game, and that refused ones never reach the system.
#include <gtest/gtest.h>

#include "platform/desktop_platform.h"
#include "platform/web_url.h"

namespace {

// The rows pin three rules. The scheme is matched whole and in either case, so HTTPS passes and
// httpsx fails. A host must follow the two slashes, so a third slash right after them fails. A
// leading or inner space or a line break refuses an otherwise good address.
TEST(WebLinks, OnlyHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/app?id=1", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/", true},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"mailto:someone@example.org", false},
        {"example.org", false},
        {"", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"httpsx://example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::isWebUrl(c.url), c.ok) << c.url;
}

TEST(WebLinks, RefusedLinksAreNotOpened) {
    std::vector<std::string> handed;
    // The callback takes the place of the system's opener and writes down each address that gets
    // through, so a refusal shows both as a false result and as a missing entry in handed.
    platform::DesktopPlatform p(eng::PlatformId::Other, [&](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    EXPECT_TRUE(p.openUrl("https://example.org/store"));
    EXPECT_FALSE(p.openUrl("file:///home"));
    EXPECT_FALSE(p.openUrl("intent://x#Intent;end"));
    EXPECT_EQ(handed, std::vector<std::string>{"https://example.org/store"});
}

TEST(WebLinks, RecordingPlatformKeepsWhatWasAskedAndWhatWasOpened) {
    platform::RecordingPlatform p(eng::PlatformId::Android);
    EXPECT_EQ(p.id(), eng::PlatformId::Android);
    p.openUrl("https://example.org");
    // This call still counts as asked, so asked ends at two entries while opened holds only the
    // https one.
    p.openUrl("ftp://example.org");
    EXPECT_EQ(p.opened, std::vector<std::string>{"https://example.org"});
    EXPECT_EQ(p.asked.size(), 2u);
}

TEST(PlatformIdentity, CommandLineWords) {
    EXPECT_EQ(platform::parsePlatformId("android"), eng::PlatformId::Android);
    EXPECT_EQ(platform::parsePlatformId("ios"), eng::PlatformId::IPhone);
    EXPECT_EQ(platform::parsePlatformId("editor"), eng::PlatformId::WindowsEditor);
    EXPECT_EQ(platform::parsePlatformId("other"), eng::PlatformId::Other);
    // Words are matched with their case, and an unknown or empty one gives an empty result, not
    // Other.
    EXPECT_FALSE(platform::parsePlatformId("Android"));
    EXPECT_FALSE(platform::parsePlatformId(""));
}

}  // namespace
