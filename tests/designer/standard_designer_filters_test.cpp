#include "designer/designer_text_filters.h"

#include <gtest/gtest.h>

namespace {
template <class V> bool accepts(const char* text) {
    V validator;
    QString input = QString::fromUtf8(text);
    int pos = 0;
    return validator.validate(input, pos) != QValidator::Invalid;
}
} // namespace

TEST(StandardDesignerFilters, SizeLimitsTakeUpToFourDigits) {
    EXPECT_TRUE(accepts<SizeLimitValidator>(""));
    EXPECT_TRUE(accepts<SizeLimitValidator>("9999"));
    EXPECT_FALSE(accepts<SizeLimitValidator>("10000"));
    EXPECT_FALSE(accepts<SizeLimitValidator>("12a"));
    EXPECT_FALSE(accepts<SizeLimitValidator>("-1"));
    EXPECT_FALSE(accepts<SizeLimitValidator>("1,5"));
}

TEST(StandardDesignerFilters, PaddedTextsRefuseThePadCharacter) {
    EXPECT_TRUE(accepts<PaddedTextValidator>("free text"));
    EXPECT_FALSE(accepts<PaddedTextValidator>("a@b"));
}

TEST(StandardDesignerFilters, SeriesFiguresMustFitTheirEntry) {
    for (const char* fits : {"", "-", "12,5", "999.99", "-9999", "abc"})
        EXPECT_TRUE(accepts<SeriesFigureValidator>(fits)) << fits;
    for (const char* refused : {"1000", "999,999", "-10000"})
        EXPECT_FALSE(accepts<SeriesFigureValidator>(refused)) << refused;
}
