#pragma once
// The language tests' fixture: the game fixture (fresh stage and store, the build's resource
// folder with its packed language files) and a temp resource root for files the test packs.

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "src/core/LangText.h"
#include "tests/common/GameTest.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tools/langpack/LangPack.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lang_test
{

class LangTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        LangText::reset();
    }
    void TearDown() override
    {
        LangText::reset();
        GameTest::TearDown();
    }

    /// Makes the temp dir the only resource root.
    void useTempRoot()
    {
        std::filesystem::create_directories(dir_.path() / "alone");
        eng::Resources::shared().clear();
        eng::Resources::shared().setRoots({dir_.path().string()});
    }
    /// Packs a source with the real packer into alone/<name> under the temp root.
    void packFile(const std::string& name, const std::string& source)
    {
        const langpack::Result result = langpack::pack(source);
        ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
        writeRaw(name, std::string(result.bytes.begin(), result.bytes.end()));
    }
    /// Writes bytes as they are into alone/<name> under the temp root.
    void writeRaw(const std::string& name, const std::string& bytes)
    {
        storage_test::writeFile(dir_.file("alone/" + name), bytes);
    }
    void removeFile(const std::string& name) { std::filesystem::remove(dir_.path() / "alone" / name); }

private:
    storage_test::TempDir dir_;
};

} // namespace lang_test
