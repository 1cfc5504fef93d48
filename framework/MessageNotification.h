#pragma once

#include <string>

#include "framework/Notification.h"

// A short message of one or two lines in a dark box at the foot of the
// screen: it fades in, stays for a few seconds and fades out, then reports
// done. Lines too wide for the screen are cut at its edge.
class MessageNotification : public Notification {
public:
    MessageNotification(const std::string& first, const std::string& second);

    void UpdateIdleF(float step) override;
    void Draw(Graphics* g) override;

    // Steps since it appeared.
    float Age() const { return mAge; }
    const std::string& FirstLine() const { return mFirst; }
    const std::string& SecondLine() const { return mSecond; }

private:
    std::string mFirst, mSecond;
    float mAge;
};

// The message of a link that no browser could open, naming its page.
MessageNotification* NewLinkNotOpenedNotification(const std::string& url);
