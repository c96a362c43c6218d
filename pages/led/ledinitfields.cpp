#include "pages/led/ledinitfields.h"

#include "pages/init/initimage.h"

void LedTwoSignals(COrderGrammar& g) {
    g.SignalType(false, kOrderSignalError)
        .Text("/", kOrderSignalError)
        .SignalType(true, kOrderSignalError)
        .Text("-", kOrderFormatError);
}

void LedTwoChannelValues(CInitValues& v, LedInitChannel first, LedInitChannel second) {
    v.List(first.decimals, "通道一小数点", 1080);
    v.Range(first.low, first.decimals, RegEnc::kSWord, "通道一量程下限", 1081);
    v.Range(first.high, first.decimals, RegEnc::kSWord, "通道一量程上限", 1082);
    v.List(second.decimals, "通道二小数点", 1084);
    v.Range(second.low, second.decimals, RegEnc::kSWord, "通道二量程下限", 1085);
    v.Range(second.high, second.decimals, RegEnc::kSWord, "通道二量程上限", 1086);
}

void PutLedImageChannel(BYTE* b, float low, float high, int decimals) {
    b[1] = static_cast<BYTE>(decimals);
    initimage::PutBE16(b + 5, ScaledRange3(high, decimals));
    initimage::PutBE16(b + 7, ScaledRange3(low, decimals));
}

std::vector<BYTE> LedTwoChannelFrame(const std::array<int, 5>& settings, LedInitChannel first, LedInitChannel second) {
    std::vector<BYTE> data(settings.begin(), settings.end());
    for (const LedInitChannel& c : {first, second}) {
        data.resize(data.size() + 5, 0);
        BYTE* b = &data[data.size() - 5];
        initimage::PutBE16(b, ScaledRange(c.low, c.decimals));
        initimage::PutBE16(b + 2, ScaledRange(c.high, c.decimals));
        b[4] = static_cast<BYTE>(c.decimals);
    }
    return data;
}
