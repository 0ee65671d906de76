// Variable declarations of every basic kind with and without var, const, static and automatic
// qualifiers, signing, packed and unpacked dimensions, initialisers, queues, associative and
// dynamic arrays, and events and chandles.
module mw_var_decl_forms;
  bit b;
  logic l = 1'b0;
  reg [3:0] r = 4'h9;
  byte sb = -1;
  byte unsigned ub = 8'hff;
  shortint si;
  int i = 3, j, k = i + 1;
  int unsigned iu;
  longint li;
  integer ig;
  time tm;
  real re = 1.5;
  shortreal sr = 0.25;
  realtime rt;
  string st = "s";
  event ev;
  chandle ch;
  var v1;
  var logic [1:0] v2 = 2'b10;
  var signed [3:0] v3;
  const int CI = 7;
  static int stv;
  logic signed [3:0][1:0] pk;
  logic [7:0] mem [0:3], mem2 [4];
  int dq [$], bq [$:7];
  int dyn [];
  int assoc [string];
  logic [3:0] aw [*];
  bit [2:0] ab [int];
  initial begin
    automatic int local_a = CI;
    static int local_s;
    dyn = new [4];
    dq.push_back(local_a);
    assoc["k"] = local_s;
    -> ev;
  end
endmodule
