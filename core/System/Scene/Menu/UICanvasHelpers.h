#pragma once

#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"

namespace Quorvel::Core::UI
{

class UICanvasHelpers
{
public:
    // Moves _content so that _target, one of its entries, comes into the scroll view.
    static void ScrollView_ScrollToItem(Runtime::ScrollRect& _scrollRect, Runtime::RectTransform& _content,
                                        Runtime::RectTransform& _target);
};

} // namespace Quorvel::Core::UI
