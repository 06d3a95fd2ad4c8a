/*
 * Counts calls in a static counter that Reset returns to zero.
 */
#include "template/TemplateProxy.h"

void TemplateProxy::SecondUpdate() {
    ++seconds_;
}

void TemplateProxy::Reset() {
    seconds_ = 0;
}
