// A covergroup declared in a package with arguments and a sample function, instantiated by its qualified name.
package ze_cov_pkg;
  covergroup len_cg (int max_len) with function sample (int len, bit err);
    cl: coverpoint len { bins b[] = {[0:max_len]}; bins over = {[max_len+1:$]}; }
    ce: coverpoint err;
    cross cl, ce { ignore_bins no_err_over = binsof(cl.over) && binsof(ce) intersect {0}; }
  endgroup
endpackage
module ze_cov_pkg_user;
  ze_cov_pkg::len_cg g = new(7);
  initial begin
    g.sample(3, 1'b0);
    $display("%0.2f", g.get_inst_coverage());
  end
endmodule
