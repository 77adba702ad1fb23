#pragma once
// A group of like controls that share one name and are told apart by an index, addressed
// as DirLuft(13). The indexes need not be contiguous (Label3 has 0, 1, 2 and 6).

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dim {

template <class T>
class Grupp {
public:
    Grupp(const std::string& namn, std::initializer_list<int> index)
    {
        for (int i : index) medlemmar_.emplace(i, std::make_unique<T>(namn, i));
    }
    Grupp(const std::string& namn, int forsta, int sista)
    {
        for (int i = forsta; i <= sista; ++i) medlemmar_.emplace(i, std::make_unique<T>(namn, i));
    }

    T& operator()(int i) { return *medlemmar_.at(i); }
    const T& operator()(int i) const { return *medlemmar_.at(i); }
    bool har(int i) const { return medlemmar_.count(i) != 0; }

    std::vector<int> index() const
    {
        std::vector<int> ut;
        for (const auto& [i, m] : medlemmar_) ut.push_back(i);
        return ut;
    }
    std::vector<T*> alla() const
    {
        std::vector<T*> ut;
        for (const auto& [i, m] : medlemmar_) ut.push_back(m.get());
        return ut;
    }

private:
    std::map<int, std::unique_ptr<T>> medlemmar_;
};

}  // namespace dim
