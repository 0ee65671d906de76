// Compilation-unit declarations shared by every file (analysed with --mfcu).
typedef logic [7:0] ut_byte_t;
typedef enum logic [1:0] {UT_MODE_OFF, UT_MODE_SLOW, UT_MODE_FAST} ut_mode_e;
localparam int UT_LANES = 2;
function automatic ut_byte_t ut_rotl(ut_byte_t v, int n);
  return (v << n) | (v >> (8 - n));
endfunction
