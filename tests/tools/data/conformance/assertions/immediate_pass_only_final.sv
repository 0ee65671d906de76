// Immediate assertions with only a pass statement, assume final, and labelled assertions in functions and tasks.
module ze_imm_pass (input logic [3:0] v, input logic en);
  int ok;
  function automatic bit good(logic [3:0] x);
    a_fn: assert (x != 4'hf) ok++;
    return x != 0;
  endfunction
  task automatic t_check();
    a_task: assert (good(v)) else $error("zero");
  endtask
  always_comb begin
    a_pass: assert (en || v == 0) $display("pass");
    m_fin: assume final (v < 4'hc);
    c_imm: cover (v == 4'h1) $display("one");
  end
  initial t_check();
endmodule
