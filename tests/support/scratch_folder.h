/*
 * Gives a test its own folder on disk, with helpers to write and read small text files, and
 * deletes it with all its contents at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace thimble::test {

// A temporary folder that goes away with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "thimble-XXXXXX";
        // `mkdtemp` replaces the X's in place, so it needs a writable string.
        path_ = mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is written before
        // the path is returned.
        std::ofstream(path_ / name) << text;
        return path_ / name;
    }

    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream file(path_ / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path_;
};

}  // namespace thimble::test
