// Package items included into a package body.
typedef logic [`NQI_W-1:0] nqi_word_t;
function automatic nqi_word_t nqi_inc(nqi_word_t v); return v + 1; endfunction
