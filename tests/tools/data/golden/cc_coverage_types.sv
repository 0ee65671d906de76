// Coverage expressions, options and bins values, and event expressions, which need types.
module coverage_types(input clk);
  typedef struct { int a; int b; } pair_t;
  int a, b;
  real rv;
  int ua[4];
  pair_t ps;
  event ev;
  chandle ch;
  int q[$];
  int aa[string];
  covergroup points @(posedge clk);
    coverpoint rv;
    coverpoint ua;
    coverpoint "text";
    coverpoint a {
      bins low = {1.5};
      bins high = {[0:rv]};
      bins pattern = {'{1, 2}};
      bins from_queue = q;
      bins from_int = a;
      bins from_assoc = aa;
      bins fine[] = {[0:9], 11};
    }
    cpb: coverpoint b;
    x_real: cross rv, cpb;
    x_fine: cross a, cpb;
    option.name = 5;
    option.comment = "fine";
    option.weight = 1.5;
    option.goal = "high";
    option.per_instance = 1;
  endgroup
  always @(ua) a = 1;
  always @(ch) a = 2;
  always @(posedge rv) a = 3;
  always @(posedge clk iff ev) a = 4;
  always @(ev) a = 5;
  always @(posedge clk or negedge ps.a) a = 6;
  always @(rv) a = 7;
endmodule
