// The resource tables against the values the program must carry. Each value
// is written out literally here: a typo in a table is a real fault.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "resource.h"
#include "resource_tables.h"

namespace {

using std::string_view;

// The tests below look resources up by literal number, so this is the one place that ties the
// names in resource.h to those numbers.
TEST(ResourceIds, AreTheProgramsNumbers) {
  EXPECT_EQ(IDR_MAINFRAME, 128);
  EXPECT_EQ(IDB_TILES, 108);
  EXPECT_EQ(IDD_ABOUTBOX, 130);
  EXPECT_EQ(IDS_HELLO, 129);
  EXPECT_EQ(IDS_OPEN_PROMPT, 61402);
  EXPECT_EQ(ID_APP_ABOUT, 57664u);
  EXPECT_EQ(VS_VERSION_INFO, 1);
  EXPECT_EQ(kResourceLanguage, 0x0411u);
}

TEST(Menu, IsHelpWithAboutOnly) {
  const auto menu = res::FindMenu(128);
  // The menu is a flat list in which the popup comes before its own item; the fatal size check
  // keeps both indexes in range.
  ASSERT_EQ(menu.size(), 2u);
  // 0x0010 marks a popup and 0x0080 the last item of its level, so each of the two entries carries
  // 0x0080.
  EXPECT_EQ(menu[0].flags, 0x0010u | 0x0080u) << "a popup, the bar's last item";
  EXPECT_EQ(menu[0].command, 0u);
  EXPECT_EQ(string_view(menu[0].text), "&Help");
  EXPECT_EQ(menu[1].flags, 0x0080u) << "the popup's last item, enabled, unchecked";
  EXPECT_EQ(menu[1].command, 57664u);
  // The text after the tab is a label; the key itself comes from the accelerator table, so the two
  // have to be changed together.
  EXPECT_EQ(string_view(menu[1].text), "&About Zandrel...\tF1");
}

TEST(Accelerators, AreF1WithoutModifiers) {
  const auto accelerators = res::FindAccelerators(128);
  ASSERT_EQ(accelerators.size(), 1u);
  EXPECT_EQ(accelerators[0].flags, 0x81) << "virtual key and end; no shift, control, alt, no-invert";
  EXPECT_EQ(accelerators[0].key, 0x70) << "VK_F1";
  // The same command as the About menu item, so the key and the menu reach one handler.
  EXPECT_EQ(accelerators[0].command, 57664);
}

TEST(AboutBox, Template) {
  const res::DialogTemplate* box = res::FindDialog(130);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->style, 0x80C800C0u);
  EXPECT_EQ(box->exStyle, 0u);
  EXPECT_EQ(box->x, 34);
  EXPECT_EQ(box->y, 22);
  // The static controls below are also 144 wide, which is what centres their text in the box; the
  // button is centred by its position, 56 + 32 + 56 = 144.
  EXPECT_EQ(box->cx, 144);
  EXPECT_EQ(box->cy, 75);
  EXPECT_EQ(string_view(box->caption), "About Zandrel");
  EXPECT_EQ(box->pointSize, 8);
  EXPECT_EQ(string_view(box->faceName), "Helv");
}

struct ControlCase {
  const char* className;
  int id;
  const char* text;
  short x, y, cx, cy;
  std::uint32_t style;
};

// The low bit of the style depends on the class: 1 is centred text for a static and default button
// for a button. The button adds 0x00010000, the tab stop.
constexpr ControlCase kAboutControls[] = {
    {"static", -1, "Microsoft Windows", 0, 5, 144, 8, 0x50020001},
    {"static", -1, "Microsoft Foundation Classes", 0, 14, 144, 8, 0x50020001},
    {"static", -1, "Zandrel, Windows!", 0, 23, 144, 8, 0x50020001},
    {"static", -1, "Version 3.0", 0, 36, 144, 8, 0x50020001},
    {"button", 1, "OK", 56, 53, 32, 14, 0x50030001},
};

TEST(AboutBox, ControlsInTabOrder) {
  const res::DialogTemplate* box = res::FindDialog(130);
  ASSERT_NE(box, nullptr);
  // Fatal, since the loop indexes both lists with the same i.
  ASSERT_EQ(box->controls.size(), std::size(kAboutControls));
  for (std::size_t i = 0; i < std::size(kAboutControls); ++i) {
    const ControlCase& want = kAboutControls[i];
    const res::DialogControl& got = box->controls[i];
    SCOPED_TRACE(testing::Message() << "control " << i + 1 << " \"" << want.text << '"');
    EXPECT_EQ(string_view(got.className), want.className);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(string_view(got.text), want.text);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.cx, want.cx);
    EXPECT_EQ(got.cy, want.cy);
    EXPECT_EQ(got.style, want.style);
    EXPECT_EQ(got.exStyle, 0u);
  }
}

// The tables may be built from named constants, so their sums are held against the literal styles
// the other tests expect.
TEST(AboutBox, NamedStylesMatchTheWindowSystems) {
  EXPECT_EQ(res::kWsPopup | res::kWsCaption | res::kWsSysMenu | res::kDsModalFrame | res::kDsSetFont,
            0x80C800C0u);
  // 0x40000000 + 0x10000000 + 0x00020000 + 1.
  EXPECT_EQ(res::kWsChild | res::kWsVisible | res::kWsGroup | res::kSsCenter, 0x50020001u);
  // Added to child, visible and group, these give the OK button's 0x50030001.
  EXPECT_EQ(res::kWsTabStop | res::kBsDefPushButton, 0x00010001u);
  EXPECT_EQ(res::kIdOk, 1);
}

struct StringCase {
  int id;
  const char* text;
};

TEST(StringTable, HoldsTheThreeStrings) {
  constexpr StringCase kStrings[] = {
      {128, "Zandrel Foundation Application (Wnd,Msg,Menu,Ctl)"},
      {129, "Zandrel Windows!"},
      {61402, "Opens the selected item"},
  };
  for (const StringCase& s : kStrings) {
    const char* text = res::FindString(s.id);
    // Must be fatal: building a string_view from a null pointer is undefined.
    ASSERT_NE(text, nullptr) << "string " << s.id;
    EXPECT_EQ(string_view(text), s.text) << "string " << s.id;
  }
}

TEST(VersionInfo, FixedPart) {
  const res::VersionInfo& v = res::Version();
  // Compares addresses: the lookup has to return the very object that Version() refers to, not an
  // equal copy.
  EXPECT_EQ(res::FindVersionInfo(1), &v);
  constexpr std::uint16_t k1_0_0_1[4] = {1, 0, 0, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v.fileVersion[i], k1_0_0_1[i]) << "file version part " << i;
    EXPECT_EQ(v.productVersion[i], k1_0_0_1[i]) << "product version part " << i;
  }
  EXPECT_EQ(v.flagsMask, 0x3Fu);
  // The mask keeps this check to the debug bit; the other flag bits are not compared.
  EXPECT_EQ(v.flags & 0x1u, 0x1u) << "VS_FF_DEBUG";
  EXPECT_EQ(v.os, 0x40004u) << "VOS_NT_WINDOWS32";
  EXPECT_EQ(v.fileType, 1u) << "VFT_APP";
  EXPECT_EQ(v.fileSubtype, 0u);
  EXPECT_EQ(v.dateMs, 0u);
  EXPECT_EQ(v.dateLs, 0u);
  EXPECT_EQ(v.translationLanguage, 0x0411);
  EXPECT_EQ(v.translationCodePage, 1200);
}

TEST(VersionInfo, StringBlock) {
  const res::VersionInfo& v = res::Version();
  // Language 0x0411, then code page 1200, which is 04b0 in hex.
  EXPECT_EQ(string_view(v.blockName), "041104b0");
  // Returns a marker for an absent key, so that a failure message shows what was wrong and the
  // loop below can test for presence without fixing the texts.
  auto value = [&v](string_view key) -> string_view {
    for (const auto& [k, text] : v.strings)
      if (key == k) return text;
    return "(missing)";
  };
  EXPECT_EQ(value("FileVersion"), "1, 0, 0, 1");
  EXPECT_EQ(value("ProductVersion"), "1, 0, 0, 1");
  EXPECT_EQ(value("OriginalFilename"), "zandrel");
  for (const char* key : {"CompanyName", "FileDescription", "InternalName", "ProductName",
                          "LegalCopyright", "Comments"})
    EXPECT_NE(value(key), "(missing)") << key;
}

TEST(Assets, AreNamedByResourceId) {
  // The ":/" prefix makes these paths into Qt's compiled-in resources, not files on disk.
  EXPECT_EQ(string_view(res::FindBitmapPath(108)), ":/res/tiles.bmp");
  EXPECT_EQ(string_view(res::FindIconGroupPath(128)), ":/res/zandrel.ico");
}

TEST(Lookups, OtherIdsFindNothing) {
  // Mostly neighbours of real ids, to catch a lookup that is off by one: 107 and 109 surround 108,
  // while 0 and 2 surround the version's 1. 57664 is a command, not a resource.
  for (int id : {0, 2, 107, 109, 127, 131, 57664, 61403, -1}) {
    SCOPED_TRACE(testing::Message() << "id " << id);
    EXPECT_TRUE(res::FindMenu(id).empty());
    EXPECT_TRUE(res::FindAccelerators(id).empty());
    EXPECT_EQ(res::FindDialog(id), nullptr);
    EXPECT_EQ(res::FindString(id), nullptr);
    EXPECT_EQ(res::FindVersionInfo(id), nullptr);
    EXPECT_EQ(res::FindBitmapPath(id), nullptr);
    EXPECT_EQ(res::FindIconGroupPath(id), nullptr);
  }
  // An id names one resource of each kind, not every kind.
  EXPECT_TRUE(res::FindMenu(130).empty());
  // 128 is shared by the menu, the accelerators, the icon and a string, but no dialog has it.
  EXPECT_EQ(res::FindDialog(128), nullptr);
  EXPECT_EQ(res::FindString(108), nullptr);
  EXPECT_EQ(res::FindString(130), nullptr);
  EXPECT_EQ(res::FindBitmapPath(128), nullptr);
  EXPECT_EQ(res::FindIconGroupPath(108), nullptr);
}

}  // namespace
