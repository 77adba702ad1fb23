#pragma once
// A folder of its own for each test, removed afterwards, and what it holds, so that a test
// can show that a failed run left nothing behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include <stdlib.h>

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

    // Every name below the folder, folders included.
    std::set<std::string> innehall() const
    {
        std::set<std::string> ut;
        for (const auto& e : std::filesystem::recursive_directory_iterator(sokvag_))
            ut.insert(std::filesystem::relative(e.path(), sokvag_).string());
        return ut;
    }

private:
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
