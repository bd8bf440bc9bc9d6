/*
 * Holds CheckIncludes to account from two sides. The first test runs it on the real source tree,
 * where it must find nothing; the second runs it on one small scratch tree per table row, each
 * holding a single planted include. A row passes when an allowed include yields no violation, or
 * when a forbidden one yields exactly one, with the right file and line and some reason. Both
 * tests print what was found through Describe when they fail.
 */
#include "include_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scratch_directory.h"

namespace {

// Puts one violation on each line as file, line, include and reason, so that a failed check shows
// what to mend without a debugger. An empty list gives an empty string.
std::string Describe(const std::vector<IncludeViolation>& violations) {
  std::ostringstream text;
  for (const IncludeViolation& v : violations) {
    text << v.file << ":" << v.line << ": #include " << v.included << ": " << v.reason << "\n";
  }
  return text.str();
}

TEST(IncludeRules, TheTreeFollowsTheLayout) {
  // Both arguments are macros that the build must define: the root of the tree to read and Qt's
  // include folder.
  const std::vector<IncludeViolation> violations = CheckIncludes(ZANDREL_SOURCE_DIR, ZANDREL_QT_HEADERS);
  // GoogleTest evaluates the streamed text only when the check fails, so Describe costs nothing on
  // a clean tree.
  EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// One include planted in a small tree of its own, which also holds the
// project headers the cases name.
struct PlantedCase {
  // Path from the tree's root with '/' separators; it is compared as it stands with the file a
  // violation names.
  const char* file;
  // Carries its own quotes or angle brackets, because it is pasted unchanged after "#include ".
  const char* include;
  bool allowed;
};

// Every row goes through the same steps in a tree of its own, so rows can be added, removed or
// reordered freely. A row that names a project header which ought to be found also needs that
// header in the stub list below.
TEST(IncludeRules, FindsEveryPlantedForbiddenInclude) {
  // Many rows come in pairs that differ in one thing, so that a rule too wide or too narrow fails
  // one of them. From pathfinder/search.cpp, "pathfinder/window_system.h" is allowed and
  // "framework/window_system.h" is not: the base name alone cannot decide. "path_node.h" without a
  // folder is allowed there, as the stub lies beside the including file, while "no_such_header.h"
  // has no stub anywhere and must be reported. For tools/new_tool.cpp even <vector> is forbidden,
  // so a folder without rules of its own does not pass unnoticed.
  const PlantedCase cases[] = {
      {"pathfinder/search.cpp", "<vector>", true},
      {"pathfinder/search.cpp", "\"pathfinder/window_system.h\"", true},
      {"pathfinder/search.cpp", "\"framework/window_system.h\"", false},
      {"pathfinder/search.cpp", "\"path_node.h\"", true},
      {"pathfinder/search.cpp", "<QImage>", false},
      {"pathfinder/search.cpp", "\"framework/window.h\"", false},
      {"pathfinder/search.cpp", "<unistd.h>", false},
      {"pathfinder/search.cpp", "\"no_such_header.h\"", false},
      {"searches/survey.cpp", "<thread>", true},
      {"searches/survey.cpp", "\"pathfinder/path_node.h\"", true},
      {"searches/survey.cpp", "<QImage>", false},
      {"searches/survey.cpp", "<unistd.h>", false},
      {"searches/survey.cpp", "\"framework/window.h\"", false},
      {"map/map_file.cpp", "<fstream>", true},
      {"map/map_file.cpp", "\"pathfinder/path_node.h\"", false},
      {"map/map_file.cpp", "\"app/map_frame.h\"", false},
      {"map/draw_tile_map.cpp", "\"app/map_frame.h\"", false},
      {"pathfinder/search.cpp", "\"pathfinder/path_answer.h\"", false},
      {"pathfinder/path_answer.cpp", "\"pathfinder/path_answer.h\"", true},
      {"pathfinder/path_answer.cpp", "\"pathfinder/path_node.h\"", true},
      {"pathfinder/path_answer.cpp", "\"framework/window.h\"", false},
      {"app/map_frame.cpp", "\"pathfinder/path_node.h\"", true},
      {"app/map_frame.cpp", "\"pathfinder/path_answer.h\"", false},
      {"framework/window.cpp", "<QWidget>", true},
      {"framework/window.cpp", "\"res/resource.h\"", false},
      {"framework/window_system.cpp", "\"pathfinder/window_system.h\"", true},
      {"framework/window_system.cpp", "\"pathfinder/path_node.h\"", false},
      {"framework/window.cpp", "\"app/map_frame.h\"", false},
      {"res/menu.cpp", "<QImage>", false},
      {"res/menu.cpp", "\"framework/window.h\"", false},
      {"app/map_frame.cpp", "\"framework/window.h\"", true},
      {"app/map_frame.cpp", "<QWidget>", false},
      {"render/map_image.cpp", "<QImage>", true},
      {"render/map_image.cpp", "<QtGui/QPainter>", true},
      {"render/map_image.cpp", "<QWidget>", false},
      {"render/map_image.cpp", "\"framework/window.h\"", false},
      {"render/replay_picture.cpp", "\"searches/replay/search_trace.h\"", true},
      {"render/gif_writer.cpp", "<gif_lib.h>", true},
      {"cli/main.cpp", "<gif_lib.h>", false},
      {"searches/survey.cpp", "<gif_lib.h>", false},
      {"render/replay_picture.cpp", "\"searches/survey.h\"", false},
      {"render/replay_picture.cpp", "\"explorer/model/replay_model.h\"", false},
      {"render/replay_picture.cpp", "\"cli/pictures/picture_export.h\"", false},
      {"cli/main.cpp", "<QApplication>", false},
      {"cli/command.cpp", "<QImage>", false},
      {"cli/command.cpp", "\"render/map_picture.h\"", false},
      {"cli/command.cpp", "\"cli/pictures/picture_export.h\"", false},
      {"cli/command.cpp", "\"cli/answer_report.h\"", true},
      {"cli/pictures/png_output.cpp", "<QImage>", true},
      {"cli/pictures/png_output.cpp", "\"render/map_picture.h\"", true},
      {"cli/pictures/png_output.cpp", "\"cli/answer_report.h\"", true},
      {"cli/pictures/png_output.cpp", "<QWidget>", false},
      {"cli/report_window_system.cpp", "\"pathfinder/window_system.h\"", true},
      {"cli/report_window_system.cpp", "\"framework/window_system.h\"", false},
      {"web/bindings/map_session.cpp", "\"cli/answer_report.h\"", true},
      {"web/bindings/map_session.cpp", "\"pathfinder/path_node.h\"", true},
      {"web/bindings/map_session.cpp", "\"cli/command.h\"", false},
      {"web/bindings/map_session.cpp", "<QImage>", false},
      {"web/bindings/map_session.cpp", "\"framework/window.h\"", false},
      {"tests/unit/search_test.cpp", "<QImage>", false},
      {"tests/gui/frame_test.cpp", "<QWidget>", true},
      {"tests/support/maps/test_map.h", "\"pathfinder/path_node.h\"", true},
      {"tests/support/maps/test_map.h", "<QPoint>", false},
      {"tests/support/maps/test_map.h", "\"framework/window.h\"", false},
      {"fuzz/path_request_fuzzer.cpp", "\"pathfinder/path_node.h\"", true},
      {"fuzz/path_request_fuzzer.cpp", "\"tests/unit/node_list.h\"", false},
      {"files/replacing_file.cpp", "<unistd.h>", true},
      {"files/replacing_file.cpp", "\"files/file_calls.h\"", true},
      {"files/replacing_file.cpp", "<QFile>", false},
      {"files/replacing_file.cpp", "\"pathfinder/path_node.h\"", false},
      {"files/replacing_file.cpp", "\"explorer/document/map_tiles.h\"", false},
      {"cli/pictures/replay_output.cpp", "\"files/replacing_file.h\"", true},
      {"explorer/document/file_save.cpp", "\"files/replacing_file.h\"", true},
      {"explorer/commands/animation_commands.cpp", "\"files/replacing_file.h\"", false},
      {"render/gif_writer.cpp", "\"files/replacing_file.h\"", false},
      {"searches/survey.cpp", "\"files/replacing_file.h\"", false},
      {"map/map_file.cpp", "\"files/replacing_file.h\"", false},
      {"web/bindings/map_session.cpp", "\"files/replacing_file.h\"", false},
      {"tools/new_tool.cpp", "<vector>", false},
      {"explorer/document/map_document.cpp", "\"explorer/model/search_map.h\"", false},
      {"explorer/document/map_document.cpp", "\"explorer/document/map_tiles.h\"", true},
      {"explorer/model/search_model.cpp", "<QWidget>", false},
      {"explorer/model/search_model.cpp", "\"explorer/view/map_view.h\"", false},
      {"explorer/view/map_view.cpp", "\"explorer/model/search_model.h\"", true},
      {"explorer/view/map_view.cpp", "\"explorer/panels/figures_panel.h\"", false},
      {"explorer/panels/figures_panel.cpp", "\"explorer/search_pane.h\"", false},
      {"explorer/commands/file_commands.cpp", "\"explorer/search_pane.h\"", true},
      {"explorer/commands/file_commands.cpp", "\"explorer/explorer_window.h\"", false},
  };
  for (const PlantedCase& c : cases) {
    // The checks below are shared by all rows, so without this trace a failure would not say which
    // row it belongs to.
    SCOPED_TRACE(testing::Message() << c.file << " includes " << c.include);
    // Made anew for each row: a file planted by an earlier row would otherwise add its own
    // violation and upset the count of exactly one.
    CScratchDirectory tree;
    // The stubs hold no include of their own, so the planted line is the only one in the tree that
    // can be reported. All of them are written for every row, whether or not the row names them.
    for (const char* header : {"pathfinder/window_system.h", "framework/window_system.h", "framework/window.h",
                               "res/resource.h", "app/map_frame.h", "pathfinder/path_node.h", "pathfinder/path_answer.h",
                               "tests/unit/node_list.h", "explorer/document/map_tiles.h", "explorer/model/search_map.h",
                               "explorer/model/search_model.h", "explorer/view/map_view.h",
                               "explorer/panels/figures_panel.h", "explorer/search_pane.h",
                               "explorer/explorer_window.h", "cli/answer_report.h", "cli/command.h",
                               "explorer/model/replay_model.h", "searches/replay/search_trace.h", "searches/survey.h",
                               "cli/pictures/picture_export.h", "render/map_picture.h", "files/replacing_file.h",
                               "files/file_calls.h"}) {
      std::filesystem::create_directories(std::filesystem::path(header).parent_path());
      tree.WriteFile(header, "#pragma once\n");
    }
    // Needed on top of the loop above, since some rows plant a file in a folder that holds no
    // stub, such as map or fuzz.
    std::filesystem::create_directories(std::filesystem::path(c.file).parent_path());
    tree.WriteFile(c.file, std::string("// planted\n\n#include ") + c.include + "\n");

    const std::vector<IncludeViolation> violations = CheckIncludes(tree.Path(), ZANDREL_QT_HEADERS);
    if (c.allowed) {
      EXPECT_TRUE(violations.empty()) << Describe(violations);
      // There is no violation to look at in an allowed row, so the checks on the first element
      // must be skipped.
      continue;
    }
    // ASSERT rather than EXPECT, because the lines below read element 0. A wrong count therefore
    // ends the whole test, and the rows after it are not tried.
    ASSERT_EQ(violations.size(), 1u) << Describe(violations);
    EXPECT_EQ(violations[0].file, c.file);
    EXPECT_EQ(violations[0].line, 3);
    // Only the presence of a reason is checked, so its wording can change without touching this
    // test.
    EXPECT_FALSE(violations[0].reason.empty());
  }
}

}  // namespace
