/*
 * Start launches a single tween that begins at (_xx, _yy) and heads for the scale the object
 * already has, repeating as _looptype says.
 */
#include "menu/ScaleObj.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace br {

void ScaleObj::Reflect(FieldVisitor& v) {
    v.Visit("_xx", _xx);
    v.Visit("_yy", _yy);
    v.Visit("_time", _time);
    v.Visit("_delay", _delay);
    v.Visit("_easetype", _easetype);
    v.Visit("_looptype", _looptype);
}

void ScaleObj::Start() {
    Tween::ScaleFrom(gameObject(), Vector2(_xx, _yy), _time)
        .Delay(_delay)
        .Ease(_easetype)
        .Loop(_looptype);
}

}  // namespace br
