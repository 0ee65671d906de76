// mode: sv2012
// A bus interface that carries its own verification pieces: a type-parameterised interface
// with a class declared inside it driving the interface signals directly, an extern fork-join
// task exported by the modules on the bus, arrays of virtual interfaces of specialisations,
// a covergroup sampled through its own sample function with named arguments and a typed
// coverpoint over an expression, cross bins selected with with-clauses and matches, and
// waits on named sequences through their events and triggered.
interface ife_bus #(type T = logic [7:0], int LANES = 2) (input bit clk);
  T     data [LANES];
  logic valid;
  logic [LANES-1:0] lane_en;

  class ife_driver;
    int unsigned sent;
    task send(T d, int lane = 0);
      @(posedge clk);
      data[lane] <= d;
      lane_en[lane] <= 1;
      valid <= 1;
      @(posedge clk);
      valid <= 0;
      lane_en <= '0;
      sent++;
    endtask
  endclass
  ife_driver drv = new;

  extern forkjoin task peek(input int lane, output T v);
  modport tgt (input clk, data, valid, lane_en, export peek);
  modport src (output data, valid, lane_en, import peek);

  sequence s_beat;
    @(posedge clk) valid ##1 !valid;
  endsequence
endinterface

module ife_target #(parameter int ID = 0) (ife_bus.tgt bus);
  logic [7:0] last;
  always_ff @(posedge bus.clk) if (bus.valid && bus.lane_en[ID]) last <= bus.data[ID];
  task bus.peek(input int lane, output logic [7:0] v);
    if (lane == ID) v = last;
  endtask
endmodule

module ife_tb;
  typedef logic [15:0] word_t;
  bit clk;
  always #5 clk = ~clk;
  ife_bus bus8 (clk);
  ife_bus #(.T(word_t), .LANES(4)) bus16 (clk);
  ife_target #(0) t0 (bus8.tgt);
  ife_target #(1) t1 (bus8.tgt);

  virtual ife_bus #(.T(word_t), .LANES(4)) v16;
  virtual ife_bus vbuses [];

  covergroup ife_cg with function sample(logic [3:0] x, logic [3:0] y, bit en = 1);
    option.per_instance = 1;
    option.cross_num_print_missing = 4;
    bit [4:0] sum_cp: coverpoint x + y iff (en) {
      bins lo = {[0:7]};
      bins hi = {[8:$]};
    }
    cx: coverpoint x;
    cy: coverpoint y { bins v[4] = {[0:15]}; }
    xy: cross cx, cy {
      bins diag = xy with (cx == cy);
      bins low = binsof(cx) intersect {[0:1]} with (cx + cy < 3);
      bins two_big = xy with (cx > 2) matches 2;
    }
  endgroup
  ife_cg cg = new;

  initial begin
    logic [7:0] got;
    v16 = bus16;
    vbuses = new[2];
    foreach (vbuses[i]) vbuses[i] = bus8;
    fork
      bus8.drv.send(8'h5a, 1);
      v16.drv.send(16'h1234, 3);
    join
    @(bus8.s_beat);
    wait (bus8.s_beat.triggered);
    bus8.peek(1, got);
    repeat (8) begin
      logic [3:0] x = 4'($urandom), y = 4'($urandom);
      cg.sample(x, y);
      cg.sample(.y(x), .x(y), .en(x[0]));
    end
    vbuses[1].valid = 0;
    $display("%h %0d %0d %f", got, bus8.drv.sent, v16.drv.sent, cg.get_inst_coverage());
    $finish;
  end
endmodule
