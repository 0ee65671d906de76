// An anonymous program in a package with every item it may hold: empty items, static and
// automatic tasks and functions, and a class.
package q4_api_pkg;
  program;
    ;
    function automatic int twice(int v);
      return 2 * v;
    endfunction
    ;
    task static note(input string s);
      $display("%s", s);
    endtask
    class q4_api_box;
      int v;
    endclass
  endprogram
endpackage
module q4_api_top;
  initial begin
    q4_api_pkg::note("x");
    $display("%0d", q4_api_pkg::twice(2));
  end
endmodule
