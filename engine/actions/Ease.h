#pragma once
// Easing: an action whose progress follows a curve instead of a straight line. Eases nest (an
// eased action can be eased again) and wrap any action of finite duration.

#include "engine/actions/Easing.h"
#include "engine/actions/TimedAction.h"

namespace eng
{

class Ease : public TimedAction
{
public:
    Ease(Ptr<Action> inner, Easing kind, float rate = 2.0f);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;
    bool appendFlat(FlatActions& store) const override;
    Easing kind() const { return kind_; }
    Action* inner() const { return inner_.get(); }

private:
    Ptr<Action> inner_;
    // The inner action when it takes progress directly; otherwise it is driven forward in time,
    // and a curve that dips backwards (back easing) holds it where it stands.
    TimedAction* timed_ = nullptr;
    double driven_ = 0;
    Easing kind_;
    float rate_;
};

} // namespace eng
