#include "window/Bevakning.h"

#include <algorithm>

namespace dim {

std::uint64_t Bevakarlista::laggTill(std::function<void()> f)
{
    poster_.push_back({nasta_, std::move(f)});
    return nasta_++;
}

void Bevakarlista::taBort(std::uint64_t id)
{
    const auto post = std::find_if(poster_.begin(), poster_.end(), [id](const Post& p) { return p.id == id; });
    if (post == poster_.end()) return;
    if (djup_ == 0) {
        poster_.erase(post);
        return;
    }
    // The watcher may be the one running now; it stays in place until the notification ends.
    post->kvar = false;
    borttagna_ = true;
}

void Bevakarlista::meddela()
{
    ++djup_;
    // A deque keeps its elements in place as watchers are appended, and the size is read
    // afresh, so a watcher added during the round is told as well.
    for (std::size_t i = 0; i < poster_.size(); ++i)
        if (poster_[i].kvar) poster_[i].f();
    if (--djup_ == 0 && borttagna_) {
        std::erase_if(poster_, [](const Post& p) { return !p.kvar; });
        borttagna_ = false;
    }
}

Bevakning& Bevakning::operator=(Bevakning&& o) noexcept
{
    if (this != &o) {
        avsluta();
        lista_ = std::move(o.lista_);
        id_ = o.id_;
        o.lista_.reset();
    }
    return *this;
}

void Bevakning::avsluta()
{
    if (auto lista = lista_.lock()) lista->taBort(id_);
    lista_.reset();
}

}  // namespace dim
