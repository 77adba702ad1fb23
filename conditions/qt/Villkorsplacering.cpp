#include "conditions/qt/Villkorsplacering.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace dim {
namespace {

// Eight steps each way are fine enough for a window on a screen.
constexpr int Steg = 8;

long long skymt(const QRect& plats, const std::vector<QRect>& inmatningar)
{
    long long yta = 0;
    for (const QRect& r : inmatningar) {
        const QRect over = plats.intersected(r);
        if (!over.isEmpty()) yta += static_cast<long long>(over.width()) * over.height();
    }
    return yta;
}

// The commands count as well: the user must reach "Granska" and "Villkor" beside the window.
bool arInmatning(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w);
}

}  // namespace

QPoint Minst_Skymmande_Plats(const QRect& skarm, const QSize& ram, const std::vector<QRect>& inmatningar)
{
    const int fritt_x = std::max(0, skarm.width() - ram.width());
    const int fritt_y = std::max(0, skarm.height() - ram.height());
    QPoint bast = skarm.topLeft() + QPoint(fritt_x, 0);
    long long minst = -1;
    for (int i = Steg; i >= 0; --i) {
        for (int j = 0; j <= Steg; ++j) {
            const QPoint p = skarm.topLeft() + QPoint(fritt_x * i / Steg, fritt_y * j / Steg);
            const long long yta = skymt(QRect(p, ram), inmatningar);
            if (minst < 0 || yta < minst) {
                minst = yta;
                bast = p;
            }
        }
    }
    return bast;
}

std::optional<QRect> Fri_Plats(const QRect& skarm, const QSize& storst, const QSize& minst,
                               const std::vector<QRect>& inmatningar)
{
    // Sizes from the largest down, in steps each way; the places in finer steps, since a
    // free strip beside another window may be narrow.
    constexpr int Platssteg = 4 * Steg;
    std::vector<QSize> storlekar;
    for (int i = 0; i <= Steg; ++i)
        for (int j = 0; j <= Steg; ++j)
            storlekar.emplace_back(storst.width() - (storst.width() - minst.width()) * i / Steg,
                                   storst.height() - (storst.height() - minst.height()) * j / Steg);
    std::stable_sort(storlekar.begin(), storlekar.end(), [](const QSize& a, const QSize& b) {
        return static_cast<long long>(a.width()) * a.height() > static_cast<long long>(b.width()) * b.height();
    });
    for (const QSize& s : storlekar) {
        if (s.width() > skarm.width() || s.height() > skarm.height()) continue;
        const int fritt_x = skarm.width() - s.width();
        const int fritt_y = skarm.height() - s.height();
        for (int i = Platssteg; i >= 0; --i)
            for (int j = 0; j <= Platssteg; ++j) {
                const QRect plats(skarm.topLeft() + QPoint(fritt_x * i / Platssteg, fritt_y * j / Platssteg), s);
                if (skymt(plats, inmatningar) == 0) return plats;
            }
    }
    return std::nullopt;
}

std::vector<QRect> Inmatningsytor(const QWidget* fonster)
{
    std::vector<QRect> ut;
    for (const QWidget* w : fonster->findChildren<QWidget*>()) {
        // The window's own: another window it owns (the list, the conditions) is no input of it.
        if (!arInmatning(w) || !w->isVisible() || w->window() != fonster) continue;
        ut.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return ut;
}

}  // namespace dim
