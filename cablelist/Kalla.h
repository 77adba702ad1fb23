#pragma once
// Where a list's bytes come from, read in pieces so that a list of any length takes the
// same memory, and read twice: once to check the whole file, once to size it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dim {

class Kalla {
public:
    virtual ~Kalla() = default;
    // Up to n bytes into buf, 0 at the end; nothing, with the Swedish message in fel, when
    // the source cannot be read.
    virtual std::optional<std::size_t> las(char* buf, std::size_t n, std::string& fel) = 0;
    // From the start again.
    virtual bool tillbaka(std::string& fel) = 0;
};

class Textkalla : public Kalla {
public:
    explicit Textkalla(std::string_view text) : text_(text) {}
    std::optional<std::size_t> las(char* buf, std::size_t n, std::string&) override
    {
        const std::size_t m = text_.copy(buf, n, plats_);
        plats_ += m;
        return m;
    }
    bool tillbaka(std::string&) override
    {
        plats_ = 0;
        return true;
    }

private:
    std::string_view text_;
    std::size_t plats_ = 0;
};

}  // namespace dim
