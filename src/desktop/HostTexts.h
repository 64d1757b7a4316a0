#pragma once

#include <string>

namespace tavicard {

/// A text of the desktop's own. A phone has none of these, so the string tables do not hold them.
struct HostText {
    /// In the player's language.
    std::string str() const;
    /// A line for each, for a player whose language is not known.
    std::string inEveryLanguage() const;

    const char* english;
    const char* simplified;
    const char* traditional;
};

namespace host_texts {

inline constexpr HostText kPromptKeys{"Enter confirms, Esc cancels", "按 Enter 确定，按 Esc 取消",
                                      "按 Enter 確定，按 Esc 取消"};

inline constexpr HostText kDemoStore{"Demo store", "演示商店", "示範商店"};
/// Drawn in the shop's bitmap font, which must have these characters.
inline constexpr HostText kDemoPrice{"Demo $0", "演示 $0", "示範 $0"};
inline constexpr HostText kTakeChips{"Take %s in chips?", "要领取 %s 筹码吗？",
                                     "要領取 %s 籌碼嗎？"};
inline constexpr HostText kTakeItem{"Take this item?", "要领取这件商品吗？", "要領取這件商品嗎？"};
inline constexpr HostText kNoCharge{"This is a demo. Nothing is charged.", "这只是演示，不会收费。",
                                    "這只是示範，不會收費。"};

inline constexpr HostText kSlogan{"Practice makes perfect", "熟能生巧", "熟能生巧"};
inline constexpr HostText kRewardIn{"Your reward comes in %d", "%d 秒后获得奖励",
                                    "%d 秒後獲得獎勵"};

inline constexpr HostText kNoSharing{"Sharing is not available here", "此版本无法分享",
                                     "此版本無法分享"};
inline constexpr HostText kNoRating{"Rating is not available here", "此版本无法评分",
                                    "此版本無法評分"};
inline constexpr HostText kNoFeedback{"Feedback is not available here", "此版本无法发送反馈",
                                      "此版本無法傳送意見"};
inline constexpr HostText kNoLogIn{"Logging in is not available here", "此版本无法登录",
                                   "此版本無法登入"};
inline constexpr HostText kNoLink{"This link is not available here", "此版本无法打开这个链接",
                                  "此版本無法開啟這個連結"};
inline constexpr HostText kNoTracking{"Nothing is tracked here", "此版本不会追踪你",
                                      "此版本不會追蹤你"};

inline constexpr HostText kSaveDamaged{
    "Your saved game was damaged, so a new one begins. The old file is kept as",
    "存档已损坏，游戏重新开始。原文件保留为", "存檔已損毀，遊戲重新開始。原檔案保留為"};
inline constexpr HostText kScoresDamaged{"Damaged leaderboards start afresh",
                                         "排行榜已损坏，将重新开始", "排行榜已損毀，將重新開始"};
inline constexpr HostText kScoresNotKept{"Leaderboard scores cannot be saved", "无法保存排行榜成绩",
                                         "無法儲存排行榜成績"};
inline constexpr HostText kNoPassword{"No password: scores cannot be published",
                                      "没有服务器密码，无法上传成绩",
                                      "沒有伺服器密碼，無法上傳成績"};

}  // namespace host_texts
}  // namespace tavicard
