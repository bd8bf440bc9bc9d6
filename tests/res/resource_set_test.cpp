// The program's resource set as the window layer finds it, registered as
// the program registers it. What the menu, the accelerator and the About box
// do is checked on the program's frame (tests/gui); here: which resources
// answer under which ids, the strings, the version information, and the
// values that no operation on this window system reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string_view>

#include "framework/resource_registry.h"
#include "resource_set.h"

namespace {

using std::string_view;

class ResourceSetTest : public testing::Test {
 protected:
  CResourceRegistration m_registration{res::ProgramResources()};
};

struct KindCase {
  const char* kind;
  std::function<bool(int id)> finds;
  std::set<int> ids;
};

// The ids are the program's interface to its resources, written out here:
// a wrong number in resource.h is a real fault.
const KindCase kKinds[] = {
    {"bitmap", [](int id) { return FindBitmapPath(id) != nullptr; }, {108}},
    {"icon group", [](int id) { return FindIconGroupPath(id) != nullptr; }, {128}},
    {"menu", [](int id) { return !FindMenu(id).empty(); }, {128}},
    {"accelerator table", [](int id) { return !FindAccelerators(id).empty(); }, {128}},
    {"dialog", [](int id) { return FindDialog(id) != nullptr; }, {130}},
    {"string", [](int id) { return FindString(id) != nullptr; }, {128, 129, 61402}},
    {"version information", [](int id) { return FindVersionInfo(id) != nullptr; }, {1}},
};

TEST_F(ResourceSetTest, EachKindAnswersUnderItsIdsAndNoOther) {
  // Every id of any kind, its neighbours, and ids of other kinds of things
  // (the About command, the icon images).
  std::set<int> probes = {-1, 0, 2, 57664};
  for (const KindCase& kind : kKinds)
    for (const int id : kind.ids) probes.insert({id - 1, id, id + 1});
  for (const KindCase& kind : kKinds)
    for (const int id : probes)
      EXPECT_EQ(kind.finds(id), kind.ids.contains(id)) << kind.kind << " " << id;
}

struct StringCase {
  int id;
  const char* text;
};

TEST_F(ResourceSetTest, TheStringTableHoldsTheTitleAndTwoStringsNothingLoads) {
  constexpr StringCase kStrings[] = {
      {128, "Zandrel Foundation Application (Wnd,Msg,Menu,Ctl)"},
      {129, "Zandrel Windows!"},
      {61402, "Opens the selected item"},
  };
  for (const StringCase& s : kStrings) {
    const char* text = FindString(s.id);
    ASSERT_NE(text, nullptr) << "string " << s.id;
    EXPECT_EQ(string_view(text), s.text) << "string " << s.id;
  }
}

TEST_F(ResourceSetTest, TheLayerLoadsTheFilesThatCompanionProgramsRead) {
  const char* strip = FindBitmapPath(108);
  const char* icon = FindIconGroupPath(128);
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(string_view(strip), res::kTileStripPath);
  EXPECT_EQ(string_view(icon), res::kIconPath);
}

class VersionTest : public ResourceSetTest {
 protected:
  [[nodiscard]] string_view Value(string_view key) const {
    for (const auto& [k, text] : m_version.strings)
      if (key == k) return text;
    return "(missing)";
  }
  const VersionInfo& m_version = res::Version();
};

TEST_F(VersionTest, TheLayerFindsTheVersionThatCompanionProgramsPrint) {
  EXPECT_EQ(FindVersionInfo(1), &m_version);
}

TEST_F(VersionTest, FileAndProductAreVersion1_0_0_1InNumbersAndInText) {
  constexpr std::uint16_t k1_0_0_1[4] = {1, 0, 0, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m_version.fileVersion[i], k1_0_0_1[i]) << "file version part " << i;
    EXPECT_EQ(m_version.productVersion[i], k1_0_0_1[i]) << "product version part " << i;
  }
  EXPECT_EQ(Value("FileVersion"), "1, 0, 0, 1");
  EXPECT_EQ(Value("ProductVersion"), "1, 0, 0, 1");
}

TEST_F(VersionTest, TheStringBlockIsNamedByItsTranslation) {
  EXPECT_EQ(m_version.translationLanguage, 0x0411) << "Japanese (Japan)";
  EXPECT_EQ(m_version.translationCodePage, 1200) << "UTF-16";
  EXPECT_EQ(string_view(m_version.blockName), "041104b0") << "language, then code page, in hex";
}

TEST_F(VersionTest, TheDescriptiveEntriesAreThere) {
  EXPECT_EQ(Value("OriginalFilename"), "zandrel");
  for (const char* key : {"CompanyName", "FileDescription", "InternalName", "ProductName",
                          "LegalCopyright", "Comments"})
    EXPECT_NE(Value(key), "(missing)") << key;
}

// These values change nothing that this window system does, so only their
// numbers can show a fault; they are written out as a resource compiler
// would store them.
TEST_F(VersionTest, FixedPartFlagsAsStored) {
  EXPECT_EQ(m_version.flagsMask, 0x3Fu);
  EXPECT_EQ(m_version.flags & 0x1u, 0x1u) << "VS_FF_DEBUG";
  EXPECT_EQ(m_version.os, 0x40004u) << "VOS_NT_WINDOWS32";
  EXPECT_EQ(m_version.fileType, 1u) << "VFT_APP";
  EXPECT_EQ(m_version.fileSubtype, 0u);
  EXPECT_EQ(m_version.dateMs, 0u);
  EXPECT_EQ(m_version.dateLs, 0u);
}

TEST_F(ResourceSetTest, TheMenuAndTheAcceleratorAsStored) {
  const auto menu = FindMenu(128);
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu[0].command, 0u) << "a popup sends no command";
  const auto entries = FindAccelerators(128);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].flags & 0x02, 0) << "the no-invert flag is not set";
}

TEST_F(ResourceSetTest, TheAboutTemplateAsStored) {
  const DialogTemplate* box = FindDialog(130);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->style, 0x80C800C0u) << "popup, caption, system menu, modal frame, font";
  EXPECT_EQ(box->exStyle, 0u);
  EXPECT_EQ(box->x, 34) << "the box is centred over the frame instead";
  EXPECT_EQ(box->y, 22);
  EXPECT_EQ(string_view(box->faceName), "Helv") << "a face this window system lacks";
  ASSERT_EQ(box->controls.size(), 5u);
  for (std::size_t i = 0; i < box->controls.size(); ++i) {
    const DialogControl& control = box->controls[i];
    const bool ok = i == 4;
    SCOPED_TRACE(testing::Message() << "control " << i + 1 << " \"" << control.text << '"');
    EXPECT_EQ(control.style, ok ? 0x50030001u : 0x50020001u)
        << "child, visible, group, and centred text or default button with a tab stop";
    EXPECT_EQ(control.exStyle, 0u);
    EXPECT_EQ(control.id, ok ? 1 : -1);
  }
}

}  // namespace
