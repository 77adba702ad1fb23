#pragma once
// A folder of its own for each test, removed afterwards, and what it holds, so that a test
// can show that a failed run left nothing behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>

namespace dim::test {

class Tillfalligmapp {
public:
    Tillfalligmapp()
    {
        std::string mall = (std::filesystem::temp_directory_path() / "listaXXXXXX").string();
        if (!::mkdtemp(mall.data())) ADD_FAILURE() << "no temporary folder";
        sokvag_ = mall;
    }
    Tillfalligmapp(const Tillfalligmapp&) = delete;
    Tillfalligmapp& operator=(const Tillfalligmapp&) = delete;
    ~Tillfalligmapp()
    {
        std::error_code ec;
        std::filesystem::permissions(sokvag_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
        std::filesystem::remove_all(sokvag_, ec);
    }

    std::string operator/(const std::string& namn) const { return (sokvag_ / namn).string(); }
    const std::filesystem::path& sokvag() const { return sokvag_; }

    // Every name below the folder, folders included; links are not followed.
    std::set<std::string> innehall() const
    {
        std::set<std::string> ut;
        samla(sokvag_, ut);
        return ut;
    }

    // Every name with its kind, permissions, inode and link count, and a file's text or a
    // link's target: a file replaced by one with the same text still shows.
    std::map<std::string, std::string> tillstand() const
    {
        std::map<std::string, std::string> ut;
        for (const std::string& namn : innehall()) {
            const std::string sokvag = (sokvag_ / namn).string();
            struct stat st {};
            if (::lstat(sokvag.c_str(), &st) != 0) continue;
            std::ostringstream beskrivning;
            beskrivning << std::oct << st.st_mode << std::dec << " inod " << st.st_ino << " länkar " << st.st_nlink;
            if (S_ISREG(st.st_mode)) {
                std::ifstream in(sokvag, std::ios::binary);
                beskrivning << " text " << std::string(std::istreambuf_iterator<char>(in), {});
            } else if (S_ISLNK(st.st_mode)) {
                beskrivning << " till " << std::filesystem::read_symlink(sokvag).string();
            }
            ut[namn] = beskrivning.str();
        }
        return ut;
    }

private:
    void samla(const std::filesystem::path& mapp, std::set<std::string>& ut) const
    {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(mapp, ec)) {
            ut.insert(e.path().lexically_relative(sokvag_).string());
            if (e.symlink_status(ec).type() == std::filesystem::file_type::directory) samla(e.path(), ut);
        }
    }

    std::filesystem::path sokvag_;
};

inline void Skriv(const std::string& sokvag, const std::string& text)
{
    std::ofstream(sokvag, std::ios::binary) << text;
}

inline std::string Las(const std::string& sokvag)
{
    std::ifstream in(sokvag, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace dim::test
