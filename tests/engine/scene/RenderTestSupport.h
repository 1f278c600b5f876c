#pragma once
// The fixture of the visual-node tests: the stage fixture plus an empty FrameAtlas and a temp
// resource root, added in front of the shared Resources' roots and removed again afterwards.

#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Label.h"
#include "engine/storage/Resources.h"
#include "tests/common/StageTest.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace render_test
{

class RenderTest : public testing_support::StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        eng::FrameAtlas::instance().clear();
        eng::Label::clearFontCache();
        std::string pattern = (std::filesystem::temp_directory_path() / "peaks-render-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        savedRoots_ = eng::Resources::shared().roots();
        std::vector<std::string> roots{dir_.string()};
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        eng::Resources::shared().setRoots(roots);
    }
    void TearDown() override
    {
        eng::Resources::shared().setRoots(savedRoots_);
        eng::FrameAtlas::instance().clear();
        eng::Label::clearFontCache();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        StageTest::TearDown();
    }

    /// Writes a file below the temp resource root.
    void writeFile(const std::string& name, std::string_view bytes) const
    {
        const std::filesystem::path path = dir_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

    /// How many log lines contain the text.
    int logCount(std::string_view text) const
    {
        int n = 0;
        for (const std::string& line : logLines())
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    std::filesystem::path dir_;
    std::vector<std::string> savedRoots_;
};

} // namespace render_test
