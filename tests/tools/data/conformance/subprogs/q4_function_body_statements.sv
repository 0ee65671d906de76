// Function bodies holding each statement kind a function allows: a fork with join_none,
// event triggers, loops with break and continue, case and if chains, a return in a nested
// block, a void call, immediate assertions, a named block and a disable of it, and null
// statements; called from continuous and procedural code.
module q4_fbs_top (input logic [3:0] d, output int y);
  int n;
  event e;
  function automatic void kick();
    fork
      n = 1;
      -> e;
    join_none
  endfunction
  function automatic int scan(logic [3:0] v);
    int acc = 0;
    for (int i = 0; i < 4; i++) begin
      if (!v[i]) continue;
      if (i == 3) break;
      acc += i;
    end
    case (acc)
      0: ;
      1, 2: acc++;
      default: begin : deep
        if (acc > 5) return acc * 2;
        disable deep;
      end
    endcase
    while (acc > 10) acc--;
    repeat (1) acc++;
    foreach (v[k]) acc += v[k];
    assert (acc >= 0) else $error("negative");
    void'($countones(v));
    ;
    return acc;
  endfunction
  assign y = scan(d);
  initial begin
    kick();
    n = scan(4'b0110);
  end
endmodule
