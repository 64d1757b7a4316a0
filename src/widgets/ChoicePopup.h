#pragma once

#include "widgets/Popup.h"

namespace tavicard {

/// A list row that shows one short text and can be highlighted.
class ChoiceRow : public Widget {
public:
    ChoiceRow();

    void setSelected(bool selected) { highlight_->setVisible(selected); }
    bool isSelected() const { return highlight_->isVisible(); }

protected:
    void setText(std::string text) { label_->setString(std::move(text)); }

private:
    Node* highlight_;
    Label* label_;
};

/// Asks for one of a list of numbers, and has a next button. The chosen row is highlighted.
class ChoicePopup : public Popup {
protected:
    /// `headingKey` is looked up in the string table; `chosen` is an index into `values`, and the
    /// list opens there.
    template <class Row>
    void addChoices(std::string_view headingKey, std::vector<int> values, std::size_t chosen,
                    void (Row::*show)(int value)) {
        values_ = std::move(values);
        chosen_ = chosen;
        build(
            headingKey, [] { return make<Row>(); },
            [show](Node& row, int value) { (static_cast<Row&>(row).*show)(value); });
    }

    int chosenValue() const { return values_[chosen_]; }

private:
    void build(std::string_view headingKey, std::function<std::shared_ptr<Node>()> makeRow,
               std::function<void(Node& row, int value)> show);

    std::vector<int> values_;
    std::size_t chosen_ = 0;
    TableView* list_ = nullptr;
};

}  // namespace tavicard
