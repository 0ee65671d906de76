// Assignments against their targets: one case a line, the expected message in the comment.
module ac_assignments;
  typedef enum {A, B, C} abc_t;
  class base; endclass
  class derived extends base; endclass
  abc_t e;
  int i = 3.5;                      // silent: a real into an int
  string s;
  int a[4];
  byte b[4];
  int c[8];
  wire w;
  base hb;
  derived hd;
  initial begin
    s = 5;                          // VERI-1437 "packed"
    e = 1;                          // VERI-1348
    e = B;                          // silent
    e++;                            // VERI-1420
    e += 1;                         // VERI-1421
    a = b;                          // VERI-1370 (32 versus 8), VERI-2043, VERI-1439
    a = c;                          // VERI-2558 (4 versus 8)
    w = 1;                          // VERI-1100
    hb = hd;                        // silent: derived into base
    hd = hb;                        // VERI-1374, VERI-2088
  end
endmodule

module ac_parameter_string;
  parameter string P = 5;           // silent in a parameter
endmodule
