// DPI imports with open unpacked arrays, open packed dimensions and packed structs as arguments.
module dp_open_types;
  typedef struct packed { logic [7:0] a; bit [7:0] b; } pk_t;
  import "DPI-C" function void take_open(input int a [], output logic [7:0] b [], inout bit [] c);
  import "DPI-C" function void take_struct(input pk_t p, output pk_t q);
  import "DPI-C" function void take_2d(input byte m [][]);
  int a [3];
  logic [7:0] b [5];
  bit [9:0] c;
  byte m [2][2];
  pk_t p;
  initial begin
    take_open(a, b, c);
    take_struct(p, p);
    take_2d(m);
  end
endmodule
