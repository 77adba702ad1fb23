#pragma once
// A watcher of a control lasts as long as its handle: the handle that bevaka() returns
// removes the watcher when it is destroyed. The control and the handle may end in either
// order; a handle whose control is gone does nothing.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace dim {

// The watchers of one control. Watchers added or removed while the list is being told of
// a change keep the others in place: new ones are appended, removed ones only marked, and
// the marks are swept once the outermost notification has ended.
class Bevakarlista {
public:
    std::uint64_t laggTill(std::function<void()> f);
    void taBort(std::uint64_t id);
    void meddela();

private:
    struct Post {
        std::uint64_t id;
        std::function<void()> f;
        bool kvar = true;
    };
    std::deque<Post> poster_;
    std::uint64_t nasta_ = 0;
    int djup_ = 0;
    bool borttagna_ = false;
};

class [[nodiscard]] Bevakning {
public:
    Bevakning() = default;
    Bevakning(std::weak_ptr<Bevakarlista> lista, std::uint64_t id) : lista_(std::move(lista)), id_(id) {}
    Bevakning(Bevakning&& o) noexcept : lista_(std::move(o.lista_)), id_(o.id_) { o.lista_.reset(); }
    Bevakning& operator=(Bevakning&& o) noexcept;
    Bevakning(const Bevakning&) = delete;
    Bevakning& operator=(const Bevakning&) = delete;
    ~Bevakning() { avsluta(); }

    // Removes the watcher now; the handle then watches nothing.
    void avsluta();

private:
    std::weak_ptr<Bevakarlista> lista_;
    std::uint64_t id_ = 0;
};

}  // namespace dim
