#pragma once
// Toolkit-free controls of the main window. Each holds its value, caption, tooltip,
// visibility and text colour. A real change of the value runs the control's handler at
// once, nested inside whatever made the change; setting the value a control already has
// runs nothing. The window model keeps its case in step through bindVarde(); the presentation
// watches every change through bevaka() and mirrors it.

#include "window/Bevakning.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dim {

class Kontroll {
public:
    // index < 0 for a control that stands alone, the member's index in a group otherwise.
    explicit Kontroll(std::string namn, int index = -1) : namn_(std::move(namn)), index_(index) {}
    Kontroll(const Kontroll&) = delete;
    Kontroll& operator=(const Kontroll&) = delete;
    virtual ~Kontroll() = default;

    const std::string& namn() const { return namn_; }
    int index() const { return index_; }
    // "Ledning", or "DirLuft_13" for a group member: the presentation's objectName.
    std::string objektnamn() const;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { andra(caption_, c); }
    const std::string& tooltip() const { return tooltip_; }
    void setTooltip(const std::string& t) { andra(tooltip_, t); }
    bool synlig() const { return synlig_; }
    void setSynlig(bool s) { andra(synlig_, s); }
    std::uint32_t forgrundsfarg() const { return farg_; }
    void setForgrundsfarg(std::uint32_t f) { andra(farg_, f); }

    // The presentation's hook: f is called after every change of any property, for as long
    // as the returned handle lives.
    [[nodiscard]] Bevakning bevaka(std::function<void()> f);
    // The window model's hook: f is called after every change of the value, before any
    // watcher hears of it and before the handler runs, so that the case the model holds is
    // the controls' own whenever someone reads it.
    void bindVarde(std::function<void()> f) { vardebindning_ = std::move(f); }

protected:
    template <class T>
    bool andra(T& falt, const T& nytt)
    {
        if (falt == nytt) return false;
        falt = nytt;
        meddela();
        return true;
    }
    template <class T>
    bool andraVarde(T& falt, const T& nytt)
    {
        if (falt == nytt) return false;
        falt = nytt;
        kor(vardebindning_);
        meddela();
        return true;
    }
    void meddela()
    {
        if (bevakare_) bevakare_->meddela();
    }
    static void kor(const std::function<void()>& f)
    {
        if (f) f();
    }

private:
    std::string namn_;
    int index_;
    std::string caption_;
    std::string tooltip_;
    bool synlig_ = true;
    std::uint32_t farg_ = 0;
    std::function<void()> vardebindning_;
    // Made by the first bevaka(): a control that nobody watches tells nobody.
    std::shared_ptr<Bevakarlista> bevakare_;
};

class Etikett : public Kontroll {
public:
    using Kontroll::Kontroll;
};

// A frame groups controls; hiding it hides what it holds.
class Ram : public Kontroll {
public:
    using Kontroll::Kontroll;
};

class Knapp : public Kontroll {
public:
    using Kontroll::Kontroll;
    std::function<void()> Click;
    void klicka() { kor(Click); }
};

// Value 0 or 1 (ticked); other values count as not ticked.
class Kryssruta : public Kontroll {
public:
    using Kontroll::Kontroll;
    std::function<void()> Click;
    int varde() const { return varde_; }
    bool ikryssad() const { return varde_ == 1; }
    void setVarde(int v)
    {
        if (andraVarde(varde_, v)) kor(Click);
    }

private:
    int varde_ = 0;
};

// Belongs to one group: selecting it clears the others of its group without running their
// handlers; only the newly selected option runs its handler.
class Alternativknapp : public Kontroll {
public:
    using Kontroll::Kontroll;
    std::function<void()> Click;
    bool vald() const { return vald_; }
    void valj();
    void avmarkera() { andraVarde(vald_, false); }
    void setGrupp(std::vector<Alternativknapp*> grupp) { grupp_ = std::move(grupp); }

private:
    bool vald_ = false;
    std::vector<Alternativknapp*> grupp_;
};

// Selection-only: the selected index names one of the items, or is -1 until one is selected.
class Kombinationsruta : public Kontroll {
public:
    using Kontroll::Kontroll;
    std::function<void()> Click;
    const std::vector<std::string>& poster() const { return poster_; }
    void laggTill(const std::string& post)
    {
        poster_.push_back(post);
        meddela();
    }
    int valtIndex() const { return valt_; }
    void setValtIndex(int i);
    // The text field shows the selected item, or the design text while nothing is selected.
    std::string text() const;
    std::string post(int i) const;

private:
    std::vector<std::string> poster_;
    int valt_ = -1;
};

class Textruta : public Kontroll {
public:
    using Kontroll::Kontroll;
    std::function<void()> Change;
    std::function<void()> LostFocus;
    const std::string& text() const { return text_; }
    void setText(const std::string& t)
    {
        if (!andraVarde(text_, t)) return;
        if (regel_) andra(fel_, regel_(text_));
        kor(Change);
    }
    // What the calculation cannot take in the text, as a hint to the user ("Ange ett
    // heltal, 1 eller fler"); empty while the text is understood or the box has no rule.
    // The rule is the box's own: it judges every text from now on, the present one first.
    const std::string& fel() const { return fel_; }
    void setRegel(std::function<std::string(const std::string&)> regel)
    {
        regel_ = std::move(regel);
        andra(fel_, regel_ ? regel_(text_) : std::string());
    }
    bool skrivskyddad() const { return skrivskyddad_; }
    void setSkrivskyddad(bool s) { andra(skrivskyddad_, s); }
    // Forwarded by the presentation when the box loses the keyboard focus.
    void tappaFokus() { kor(LostFocus); }

private:
    std::string text_;
    bool skrivskyddad_ = false;
    std::function<std::string(const std::string&)> regel_;
    std::string fel_;
};

// Pages with captions; the current page can be read and set.
class Flikkontroll : public Kontroll {
public:
    using Kontroll::Kontroll;
    std::function<void()> Click;
    std::vector<std::string> flikar;
    int flik() const { return flik_; }
    void setFlik(int f)
    {
        if (andraVarde(flik_, f)) kor(Click);
    }

private:
    int flik_ = 0;
};

}  // namespace dim
