/*
 * Works out the name each of the nine variants shows. A blank or all-space name becomes its
 * one-based number, which has a single character and so leaves the variant unnamed.
 */
#include "special/special_designer_variants.h"

#include "shell/vb_text.h"

VariantView ViewOfVariant(int v, const QString& typedName) {
    VariantView view;
    view.name = VbTrim(typedName);
    if (view.name.isEmpty())
        view.name = QString::number(v + 1);
    view.shortName = view.name.left(VariantShortNameLength);
    view.named = view.name.size() >= 2;
    return view;
}

std::array<VariantView, VariantCount>
ViewOfVariants(const std::array<QString, VariantCount>& names) {
    std::array<VariantView, VariantCount> views;
    for (int v = 0; v < VariantCount; ++v)
        views[v] = ViewOfVariant(v, names[v]);
    return views;
}
