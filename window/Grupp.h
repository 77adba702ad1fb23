#pragma once
// A group of like controls that share one name and are told apart by an index, addressed
// as DirLuft(13). The indexes need not be contiguous (Label3 has 0, 1, 2 and 6). The
// members and their indexes are fixed when the group is made, so the lists of them are
// made once and every calculation reads them without building them again.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dim {

template <class T>
class Grupp {
public:
    Grupp(const std::string& namn, std::initializer_list<int> index) : index_(index)
    {
        std::sort(index_.begin(), index_.end());
        index_.erase(std::unique(index_.begin(), index_.end()), index_.end());
        skapa(namn);
    }
    Grupp(const std::string& namn, int forsta, int sista)
    {
        for (int i = forsta; i <= sista; ++i) index_.push_back(i);
        skapa(namn);
    }
    Grupp(const Grupp&) = delete;
    Grupp& operator=(const Grupp&) = delete;

    T& operator()(int i) { return *medlem(i); }
    const T& operator()(int i) const { return *medlem(i); }
    bool har(int i) const
    {
        return i >= forsta() && i - forsta() < static_cast<int>(plats_.size()) && plats_[plats(i)] != nullptr;
    }

    // The indexes and the members in rising order of index.
    const std::vector<int>& index() const { return index_; }
    const std::vector<T*>& alla() const { return alla_; }

private:
    void skapa(const std::string& namn)
    {
        if (index_.empty()) return;
        plats_.assign(static_cast<std::size_t>(index_.back() - index_.front() + 1), nullptr);
        for (int i : index_) {
            medlemmar_.push_back(std::make_unique<T>(namn, i));
            alla_.push_back(medlemmar_.back().get());
            plats_[plats(i)] = alla_.back();
        }
    }
    int forsta() const { return index_.empty() ? 0 : index_.front(); }
    std::size_t plats(int i) const { return static_cast<std::size_t>(i - forsta()); }
    T* medlem(int i) const
    {
        if (!har(i)) throw std::out_of_range("no member " + std::to_string(i) + " in the group");
        return plats_[plats(i)];
    }

    std::vector<int> index_;
    std::vector<std::unique_ptr<T>> medlemmar_;
    std::vector<T*> alla_;
    std::vector<T*> plats_;  // by index - first index; null where the group has no member
};

}  // namespace dim
