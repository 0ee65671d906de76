// An interface holding interface instances: their signals named through a port of the
// outer interface, through a modport that exports a nested signal's task, and from a
// module by instance path.
interface zw_i10_leaf;
  logic [3:0] val;
  task automatic set(logic [3:0] v); val = v; endtask
endinterface
interface zw_i10_pair;
  zw_i10_leaf a ();
  zw_i10_leaf b ();
  logic sel;
  function automatic logic [3:0] pick(); return sel ? b.val : a.val; endfunction
  modport user(input sel, import pick);
endinterface
module zw_i10_reader(zw_i10_pair p, output logic [3:0] q, r);
  assign q = p.a.val ^ p.b.val;
  assign r = p.pick();
  initial p.b.set(4'h3);
endmodule
module zw_i10_picker(zw_i10_pair.user u, output logic [3:0] q);
  assign q = u.pick();
endmodule
module zw_i10_top(output logic [3:0] q1, q2, q3);
  zw_i10_pair pr ();
  zw_i10_reader rd (.p(pr), .q(q1), .r(q2));
  zw_i10_picker pk (.u(pr), .q(q3));
  initial pr.a.set(4'h1);
  wire [3:0] direct = pr.b.val;
endmodule
