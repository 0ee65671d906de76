// Basic types of the stream processor.
`include "sp_config.svh"
package sp_base_pkg;
  typedef logic [`SP_WORD-1:0] word_t;
  typedef logic [`SP_LANES-1:0][`SP_WORD-1:0] vec_t;
  localparam int unsigned Lanes = `SP_LANES;
  function automatic word_t sat_add(word_t a, word_t b);
    logic [`SP_WORD:0] s = a + b;
    return s[`SP_WORD] ? '1 : s[`SP_WORD-1:0];
  endfunction
endpackage
