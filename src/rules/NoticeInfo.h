#pragma once

#include <string>

/// A short message for the notice panel of whichever scene is open.
struct NoticeInfo {
    enum class NoticeType { Normal, Impotant, MostImpotant };

    NoticeType noticeType = NoticeType::Normal;
    std::string message;
};
