/*
 * Parses short in-memory texts and checks what the resulting tree, or the error, says about them.
 * Tests of reading go through Parsed, which expects success, and then walk from Root() down to
 * attributes and text. Tests of failure call Parse directly, because its return value and Error()
 * are the subject there. Together they pin down the contract callers lean on: lookups that miss
 * give empty handles, elements keep their tree alive, and a failed parse leaves nothing loaded.
 * The sole shared data is a constant text, so the tests can run in any order.
 */
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace br {
namespace {

// Holds one sample of everything the reading test asks about: a repeated element, an empty
// attribute, named and numeric character references, and text split by a CDATA section and
// followed by a nested element. Changing it means changing the expected values in several tests.
constexpr const char* CommonDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<GameData>
  <PopUpLvls RateInLvls="2_5_9" ShareInLvls="" />
  <Coins RateCoins="100" ShareCoins="50"/>
  <Desc RateDesc="Rate &amp; win &lt;coins&gt; &#169;">first<![CDATA[ <raw> ]]>last<b>nested</b></Desc>
  <Coins RateCoins="999"/>
  <!-- a comment is not an element -->
</GameData>)";

// Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
// returns a value. After a failed parse the caller therefore still gets a document, an unloaded
// one, and its later checks fail as well.
XmlDocument Parsed(std::string_view text) {
    XmlDocument document;
    EXPECT_TRUE(document.Parse(text)) << document.Error();
    return document;
}

std::vector<std::string> NamesOf(const std::vector<XmlElement>& elements) {
    std::vector<std::string> names;
    for (const XmlElement& element : elements) names.push_back(element.Name());
    return names;
}

TEST(XmlDocumentTest, ReadsElementsAttributesAndText) {
    const XmlDocument document = Parsed(CommonDocument);
    const XmlElement root = document.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.Name(), "GameData");

    // Children() keeps document order, repeats both Coins and stops at direct children, so the b
    // inside Desc is not listed.
    EXPECT_EQ(NamesOf(root.Children()),
              (std::vector<std::string>{"PopUpLvls", "Coins", "Desc", "Coins"}));
    EXPECT_EQ(root.Child("Coins").Attribute("RateCoins"), "100");  // the first one counts
    const std::vector<XmlElement> coins = root.Children("Coins");
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[1].Attribute("RateCoins"), "999");

    const XmlElement levels = root.Child("PopUpLvls");
    EXPECT_EQ(levels.Attribute("RateInLvls"), "2_5_9");
    EXPECT_EQ(levels.Attribute("ShareInLvls"), "");  // present but empty
    EXPECT_TRUE(levels.HasAttribute("ShareInLvls"));
    EXPECT_EQ(levels.Attribute("GiftInLvls"), std::nullopt);
    EXPECT_FALSE(levels.HasAttribute("GiftInLvls"));
    EXPECT_EQ(levels.Attribute("rateinlvls"), std::nullopt);  // names are case-sensitive

    const XmlElement desc = root.Child("Desc");
    // The reference &#169; is code point U+00A9, which UTF-8 stores as the two bytes C2 A9.
    EXPECT_EQ(desc.Attribute("RateDesc"), "Rate & win <coins> \xC2\xA9");
    // The element's own pieces are joined in order, "first" + " <raw> " + "last". CDATA content is
    // taken literally, with its spaces, and the text of the nested b stays out.
    EXPECT_EQ(desc.Text(), "first <raw> last");
    EXPECT_EQ(desc.Child("b").Text(), "nested");
}

TEST(XmlDocumentTest, MissingElementsAreInvalidAndSafeToUse) {
    const XmlDocument document = Parsed(CommonDocument);
    const XmlElement missing = document.Root().Child("moregames");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Name(), "");
    EXPECT_FALSE(missing.Child("x"));
    EXPECT_TRUE(missing.Children().empty());
    EXPECT_TRUE(missing.Children("x").empty());
    EXPECT_EQ(missing.Attribute("IsMgOn"), std::nullopt);
    EXPECT_EQ(missing.Text(), "");

    const XmlDocument empty;
    EXPECT_FALSE(empty.IsLoaded());
    EXPECT_FALSE(empty.Root());
}

TEST(XmlDocumentTest, ElementsOutliveTheDocumentAndSurviveMoves) {
    // Declared outside the block so that it is still there when both documents have been
    // destroyed.
    XmlElement coins;
    {
        XmlDocument document = Parsed(CommonDocument);
        const XmlElement root = document.Root();
        XmlDocument moved = std::move(document);
        EXPECT_TRUE(moved.IsLoaded());
        // This root was taken before the move, so it shows that moving the document does not
        // invalidate handles already given out.
        EXPECT_EQ(root.Child("Coins").Attribute("ShareCoins"), "50");
        coins = moved.Root().Child("Coins");
        // A re-parse gives the document a new tree; the element keeps the old one.
        ASSERT_TRUE(moved.Parse("<games/>"));
        EXPECT_EQ(moved.Root().Name(), "games");
    }
    EXPECT_EQ(coins.Name(), "Coins");
    EXPECT_EQ(coins.Attribute("RateCoins"), "100");
}

TEST(XmlDocumentTest, ReportsMalformedTextWithOffset) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Offsets count bytes from 0. In the unclosed Coins case the two opening tags take 10 + 7
    // bytes, the closing tag starts at 17 and its name at 19, where the mismatch is reported. In
    // the a2 case 19 is the first letter of the unquoted value. Three spaces give offset 3, the
    // end of the text.
    const Case cases[] = {
        {"", "offset 0: No document element"},
        {"   ", "offset 3: No document element"},
        {"<!-- only a comment -->", "No document element"},
        {"<GameData><Coins></GameData>", "offset 19"},
        {"<GameData a=\"1\" a2=oops/>", "offset 19"},
        {"<GameData>", "offset"},
        {"<a/><b/>", "offset 4: More than one document element"},
        {"not xml <a/>", "offset 0: Text outside"},
        {"<a/>trailing", "offset 4: Text outside"},
        {"<a/><![CDATA[x]]>", "Text outside"},
    };
    for (const Case& c : cases) {
        XmlDocument document;
        EXPECT_FALSE(document.Parse(c.text)) << c.text;
        EXPECT_FALSE(document.IsLoaded()) << c.text;
        EXPECT_FALSE(document.Root()) << c.text;
        EXPECT_NE(document.Error().find("XML parse error"), std::string::npos) << c.text;
        EXPECT_NE(document.Error().find(c.fragment), std::string::npos)
            << c.text << " -> " << document.Error();
    }
}

TEST(XmlDocumentTest, FailedParseClearsEarlierContentAndSuccessClearsError) {
    XmlDocument document;
    ASSERT_TRUE(document.Parse("<games/>"));
    // The earlier successful parse matters here: without it, an empty root would not prove that
    // the failure cleared anything.
    EXPECT_FALSE(document.Parse("<games>"));
    EXPECT_FALSE(document.Root());
    ASSERT_TRUE(document.Parse("<games/>"));
    EXPECT_EQ(document.Error(), "");
}

TEST(XmlDocumentTest, RefusesTextsOverTheSizeLimit) {
    std::string text = "<a>";
    // The 7 bytes left out are the tags, 3 for the opening and 4 for the closing one, so the text
    // lands exactly on the limit.
    text.append(XmlDocument::MaxTextBytes - 7, ' ');
    text += "</a>";
    ASSERT_EQ(text.size(), XmlDocument::MaxTextBytes);
    XmlDocument document;
    EXPECT_TRUE(document.Parse(text)) << document.Error();

    // One more space inside the element keeps the text well-formed, so its size, now the limit
    // plus one, is the sole reason to refuse it.
    text.insert(3, " ");
    EXPECT_FALSE(document.Parse(text));
    EXPECT_NE(document.Error().find("too large"), std::string::npos) << document.Error();
}

TEST(XmlDocumentTest, DeclaredEntitiesAreNeitherExpandedNorFetched) {
    const char* text = R"(<?xml version="1.0"?>
<!DOCTYPE games [
  <!ENTITY lol "lollollollollollollollollollol">
  <!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
  <!ENTITY secret SYSTEM "file:///etc/passwd">
]>
<games><common mimg="&lol2;" linkto="&secret;">&secret;</common></games>)";
    // The declarations must not make the parse fail. References to them stay in attributes and
    // text exactly as written.
    const XmlDocument document = Parsed(text);
    const XmlElement common = document.Root().Child("common");
    EXPECT_EQ(common.Attribute("mimg"), "&lol2;");
    EXPECT_EQ(common.Attribute("linkto"), "&secret;");
    EXPECT_EQ(common.Text(), "&secret;");
}

TEST(XmlDocumentTest, DeepNestingDoesNotExhaustTheStack) {
    // The text comes to 200000 * (3 + 4) = 1,400,000 bytes and has to stay within MaxTextBytes, or
    // the size check would refuse it before any nesting is parsed. The document is also destroyed
    // at the end of the test, so releasing the deep tree is covered too.
    constexpr int Depth = 200000;
    std::string text;
    for (int i = 0; i < Depth; ++i) text += "<a>";
    for (int i = 0; i < Depth; ++i) text += "</a>";
    XmlDocument document;
    EXPECT_TRUE(document.Parse(text)) << document.Error();
}

}  // namespace
}  // namespace br
