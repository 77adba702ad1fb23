#pragma once
// The open list as a table for views: one row per circuit, the list window's columns and the
// error text, read straight from the document; the name and the note are edited in place. Every plain edit of the list goes through
// here, so that each view hears exactly the rows it touched and refills nothing.

#include "document/Kabelprojekt.h"
#include "document/Listkolumner.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

namespace dim {

class Listmodell : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit Listmodell(Kabelprojekt& projekt, QObject* forelder = nullptr);

    int rowCount(const QModelIndex& forelder = {}) const override;
    int columnCount(const QModelIndex& forelder = {}) const override;
    QVariant data(const QModelIndex& index, int roll = Qt::DisplayRole) const override;
    QVariant headerData(int sektion, Qt::Orientation riktning, int roll = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A name or note typed in the table is asked for through textAndras; the list itself
    // changes when the command that takes it runs.
    bool setData(const QModelIndex& index, const QVariant& varde, int roll = Qt::EditRole) override;

    const Kabelprojekt& projekt() const { return projekt_; }
    // The column with this heading, or -1.
    int kolumn(const QString& rubrik) const;

    // The document's plain edits, told to the views.
    void laggTill(int plats, Projektrad rad);
    Projektrad taBort(int i);
    bool flytta(int i, int steg);
    void setBeteckning(int i, std::string beteckning);
    void setAnteckning(int i, std::string anteckning);
    void ersatt(int i, Projektrad rad);
    // A whole list in place of this one.
    void byt(Kabelprojekt nytt);

signals:
    void textAndras(int rad, bool anteckning, const QString& text);

private:
    void lasKolumner();
    void radAndrad(int i);

    Kabelprojekt& projekt_;
    std::vector<Sammanfattningskolumn> kolumner_;
    int anteckning_ = -1;
};

}  // namespace dim
