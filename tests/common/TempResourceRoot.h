#pragma once
// A temp folder put in front of the shared Resources' roots for one test, and taken out again
// (with its files) when it goes. Tests write the files the code under test reads into it.

#include "engine/storage/Resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support
{

class TempResourceRoot
{
public:
    /// `prefix` names the folder in the temp directory, for finding a test's leftovers.
    explicit TempResourceRoot(std::string_view prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
        {
            ADD_FAILURE() << "cannot make a temp resource root from " << pattern;
            return;
        }
        dir_ = pattern;
        savedRoots_ = eng::Resources::shared().roots();
        std::vector<std::string> roots{dir_.string()};
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        eng::Resources::shared().setRoots(roots);
    }
    ~TempResourceRoot()
    {
        if (dir_.empty())
            return;
        eng::Resources::shared().setRoots(savedRoots_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempResourceRoot(const TempResourceRoot&) = delete;
    TempResourceRoot& operator=(const TempResourceRoot&) = delete;

    const std::filesystem::path& path() const { return dir_; }

    /// Writes a file below the root, making its folders.
    void write(const std::string& name, std::string_view bytes) const
    {
        const std::filesystem::path file = dir_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

private:
    std::filesystem::path dir_;
    std::vector<std::string> savedRoots_;
};

} // namespace testing_support
