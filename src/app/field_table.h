// A tool's text fields as data: one row per field with its control name,
// role, key filter, hint, accessible name, starting text, settings key and
// the tool's calc field. The page's layout code places each field by its
// row; wiring, the settings and the built-in defaults run over the rows.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/control_texts.h"
#include "app/field_roles.h"
#include "app/key_filters.h"
#include "app/page_builder.h"
#include "platform/controls.h"
#include "settings/window_state.h"

namespace trelvino::app {

// Which characters a field takes (its key filter). A computed field takes
// none from the user.
enum class Entry { Computed, Number, Price, Speed, Text };

void attachEntry(KeyFilters& filters, platform::Edit* field, Entry entry);
// Whether a change of the field's text recomputes its tool: every entry but
// a name (Text) and a computed field the tool writes itself.
constexpr bool recomputes(Entry entry) {
    return entry != Entry::Computed && entry != Entry::Text;
}

template <typename Owner, typename Id> struct FieldRow {
    platform::Edit* Owner::*field;
    const char* name;  // objectName
    Id id = Id::Count; // the calc field; Count: the tool does not compute with it
    FieldRole role = FieldRole::Input;
    Entry entry = Entry::Number;
    bool arrow = false; // the arrow pointer in place of the text cursor
    const char* hint = nullptr;
    const char* accessibleName = nullptr;
    // The text at creation: the key's default (startsAtDefault), a text of
    // the field's own (initialText), or none. A kept field created empty
    // takes its key's default at a first start without settings file; the
    // others keep their text then.
    bool startsAtDefault = false;
    const char* initialText = nullptr;
    const char* key = nullptr; // in the tool's settings section; nullptr: not kept
    int instance = 0;          // which of a page's like panels (the engines) owns it
};

// A computed label the tool writes, with the meaning screen readers give.
template <typename Owner, typename Id> struct ResultRow {
    platform::Label* Owner::*label;
    Id id;
    const char* description = nullptr; // nullptr: keep the hint
    int instance = 0;
};

constexpr int fieldHeight = 21;

// A row's hint, accessible name or description, in the user's language: the
// tables mark them with QT_TRANSLATE_NOOP("Felder", ...).
inline QString fieldText(const char* source) {
    return QCoreApplication::translate("Felder", source);
}

// A tool's rows and the settings file's list agree: every kept field's key
// is in the tool's section, a field that starts at its key's default has a
// key (and no text of its own), and every key of the section but its save
// flag is a field's or one of `others` (the keys of the tool's radio groups).
template <typename Row>
constexpr bool keysMatch(std::span<const Row> rows, std::string_view section,
                         std::initializer_list<std::string_view> others = {}) {
    for (const Row& row : rows)
        if ((row.key && !settings::hasKey(section, row.key)) ||
            (row.startsAtDefault && (!row.key || row.initialText)))
            return false;
    for (const settings::Key& key : settings::windowKeys) {
        if (key.section != section || key.kind == settings::Kind::SaveFlag)
            continue;
        const auto isKey = [&key](std::string_view name) { return name == key.name; };
        if (std::ranges::none_of(others, isKey) &&
            std::ranges::none_of(rows,
                                 [&isKey](const Row& row) { return row.key && isKey(row.key); }))
            return false;
    }
    return true;
}

// The fields of one owner (and one instance) and how they are created,
// wired, saved and restored.
template <typename Owner, typename Id> class FieldTable {
public:
    using Row = FieldRow<Owner, Id>;
    using Result = ResultRow<Owner, Id>;

    // `separator` writes the defaults' numbers.
    FieldTable(Owner* owner, std::span<const Row> rows, std::span<const Result> results,
               std::string_view section, char separator, int instance = 0)
        : owner_(owner), rows_(rows), results_(results), section_(section), separator_(separator),
          instance_(instance) {}

    // Creates the field of `member` at its place and sets its member.
    platform::Edit* place(platform::Edit* Owner::*member, QWidget* parent, int x, int y,
                          int width) const {
        const Row& row = rowOf(member);
        platform::Edit* edit = placeEdit(parent, row.name, x, y, width, fieldHeight,
                                         row.hint ? fieldText(row.hint) : QString());
        setFieldRole(edit, row.role);
        if (row.arrow)
            setArrowPointer(edit);
        if (row.startsAtDefault)
            edit->setTextUtf8(defaultText(row));
        else if (row.initialText)
            edit->setText(QString::fromUtf8(row.initialText));
        if (row.accessibleName)
            edit->setAccessibleName(fieldText(row.accessibleName));
        owner_->*member = edit;
        return edit;
    }

    // Key filters, change handlers and the calc binding, once every field
    // and result exists.
    template <typename Recompute>
    void wire(KeyFilters& filters, ControlTexts<Id>& texts, Recompute recompute) const {
        for (const Row& row : own()) {
            platform::Edit* edit = owner_->*row.field;
            attachEntry(filters, edit, row.entry);
            if (recomputes(row.entry))
                edit->setOnChange(recompute);
            if (row.id != Id::Count)
                texts.bind(row.id, edit);
        }
        for (const Result& result : results_) {
            if (result.instance != instance_)
                continue;
            platform::Label* label = owner_->*result.label;
            if (result.description)
                label->setAccessibleDescription(fieldText(result.description));
            texts.bind(result.id, label);
        }
    }

    // The input fields in the rows' order: the page's tab stops among them.
    QList<QWidget*> inputs() const {
        QList<QWidget*> fields;
        for (const Row& row : own())
            if (row.role == FieldRole::Input)
                fields.append(owner_->*row.field);
        return fields;
    }

    // The control of a field by its name, or nullptr.
    const platform::Edit* find(std::string_view name) const {
        for (const Row& row : own())
            if (row.name == name)
                return owner_->*row.field;
        return nullptr;
    }

    void capture(settings::WindowState& state) const {
        for (const Row& row : own())
            if (row.key)
                state.set(section_, row.key, (owner_->*row.field)->textUtf8());
    }

    // Sets the kept field of `key`, if it is one of these; true when it was.
    bool apply(const settings::WindowState& state, std::string_view key) const {
        for (const Row& row : own())
            if (row.key && row.key == key) {
                (owner_->*row.field)->setTextUtf8(state.get<std::string>(section_, key));
                return true;
            }
        return false;
    }

    // The built-in defaults: the kept fields created empty take their key's
    // default.
    void applyDefaults() const {
        for (const Row& row : own())
            if (row.key && !row.startsAtDefault && !row.initialText)
                (owner_->*row.field)->setTextUtf8(defaultText(row));
    }

    std::string_view section() const { return section_; }

private:
    // The rows of this instance, in the table's order. A range of its own:
    // clang 14, which builds the fuzzers and the sanitizer tiers, cannot
    // compile the standard library's filter view.
    class OwnRows {
    public:
        class Iterator {
        public:
            Iterator(const Row* at, const Row* end, int instance)
                : at_(at), end_(end), instance_(instance) {
                skipOthers();
            }
            const Row& operator*() const { return *at_; }
            Iterator& operator++() {
                ++at_;
                skipOthers();
                return *this;
            }
            bool operator==(const Iterator& other) const { return at_ == other.at_; }

        private:
            void skipOthers() {
                while (at_ != end_ && at_->instance != instance_)
                    ++at_;
            }
            const Row* at_;
            const Row* end_;
            int instance_;
        };

        OwnRows(std::span<const Row> rows, int instance) : rows_(rows), instance_(instance) {}
        Iterator begin() const { return {rows_.data(), last(), instance_}; }
        Iterator end() const { return {last(), last(), instance_}; }

    private:
        const Row* last() const { return rows_.data() + rows_.size(); }
        std::span<const Row> rows_;
        int instance_;
    };
    OwnRows own() const { return {rows_, instance_}; }

    std::string defaultText(const Row& row) const {
        return settings::defaultFieldText(settings::windowKeys[settings::keyRow(section_, row.key)],
                                          separator_);
    }

    const Row& rowOf(platform::Edit* Owner::*member) const {
        for (const Row& row : own())
            if (row.field == member)
                return row;
        throw std::logic_error("field without a row");
    }

    Owner* owner_;
    std::span<const Row> rows_;
    std::span<const Result> results_;
    std::string_view section_;
    char separator_;
    int instance_;
};

// Applies a tool's part of the saved state in the file's order: `special`
// takes the keys that are no text field (the fuel, the principle) and
// returns whether it did.
template <typename Table, typename Special>
void applyInFileOrder(const Table& table, const settings::WindowState& state, Special special) {
    for (const settings::Key& key : settings::windowKeys) {
        if (key.section != table.section() || key.kind == settings::Kind::SaveFlag)
            continue;
        if (!special(key))
            table.apply(state, key.name);
    }
}

} // namespace trelvino::app
