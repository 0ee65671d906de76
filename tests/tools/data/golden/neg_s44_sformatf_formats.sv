// $sformatf checks its format as $display does: a specifier it does not know and a specifier
// left without an argument are warned about, an argument that is no value is an error, and a
// call needs the format.
module sf_clean;
  string s; int a; real r;
  initial begin
    s = $sformatf("%0d %-4s %5.2f %p %h %%", a, s, r, a, a);
    s = $sformatf("%m at %t", $time);
    s = $sformatf(s, a);
  end
endmodule

module sf_specifier; string s; int a; initial s = $sformatf("%y", a); endmodule
module sf_missing; string s; int a; initial s = $sformatf("%d %d", a); endmodule
module sf_empty; string s; int a; initial s = $sformatf("%d %d", , a); endmodule
module sf_task; task t(); endtask string s; initial s = $sformatf("%d", t); endmodule
module sf_none; string s; initial s = $sformatf(); endmodule
