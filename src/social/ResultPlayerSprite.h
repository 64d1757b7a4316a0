#pragma once

#include <cstdint>
#include <string>

#include "rules/GradeSystem.h"
#include "social/RemoteAvatar.h"
#include "state/Training.h"
#include "widgets/Widget.h"

namespace tavicard {

/// A row of the world leaderboards: rank, avatar, name, money or a time with its medal, and date.
class ResultPlayerSprite : public Widget {
public:
    bool init() override;

    void setRank(int rank) { rankLabel_->setString(std::to_string(rank)); }
    /// Stays on one line, and shrinks or is cut to fit.
    void setName(std::string name);
    /// The bottom line.
    void setOccupation(std::string text) { dateLabel_->setString(std::move(text)); }
    void setBalance(std::int64_t balance, bool animated, bool withSign);
    /// Shows a medal too, if that grade and level have one.
    void setFinishTime(double seconds, GradeSystem::Grade grade, Training::Level level);
    void setAvatarIndex(int index) { avatar_->setAvatarIndex(index); }
    void setAvatarUrl(const std::string& signature, const std::string& url) {
        avatar_->setAvatarUrl(signature, url);
    }

private:
    Label* addLine(const char* font, float size, float y);
    void showMedal(bool shown);

    Label* rankLabel_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* valueLabel_ = nullptr;
    Label* dateLabel_ = nullptr;
    RemoteAvatar* avatar_ = nullptr;
    Sprite* medal_ = nullptr;
};

}  // namespace tavicard
