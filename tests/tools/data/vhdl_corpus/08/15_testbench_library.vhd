-- Logging, alerts and a random-stimulus protected type of a testbench library: methods that are
-- overloaded call one another inside their protected bodies, whichever is declared first.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package tb_log_pkg is
  type log_level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type level_counts_t is array (log_level_t) of natural;

  type alert_log_t is protected
    procedure set_name (name : string);
    procedure set_min_level (level : log_level_t);
    procedure log (level : log_level_t; msg : string);
    procedure alert_if (cond : boolean; msg : string; level : log_level_t := ERROR);
    procedure alert_if_not_equal (got, expected : std_logic_vector; msg : string);
    procedure alert_if_not_equal (got, expected : integer; msg : string);
    impure function get_count (level : log_level_t) return natural;
    impure function error_count return natural;
    procedure report_summary;
  end protected alert_log_t;

  type random_t is protected
    procedure seed (s1, s2 : positive);
    procedure seed (name : string);
    impure function rand_int (min, max : integer) return integer;
    impure function rand_slv (len : positive) return std_logic_vector;
    impure function rand_unsigned (min, max : natural; len : positive) return unsigned;
    impure function rand_bool return boolean;
    impure function rand_real return real;
    impure function rand_time (min, max : time) return time;
  end protected random_t;

  function justify_left (s : string; width : natural) return string;
  function level_image (level : log_level_t) return string;
  function hex (v : std_logic_vector) return string;
end package tb_log_pkg;

package body tb_log_pkg is
  function justify_left (s : string; width : natural) return string is
    variable r : string(1 to maximum(width, s'length)) := (others => ' ');
  begin
    r(1 to s'length) := s;
    return r;
  end function;

  function level_image (level : log_level_t) return string is
  begin
    return justify_left(log_level_t'image(level), 8);
  end function;

  function hex (v : std_logic_vector) return string is
  begin
    return to_hstring(v);
  end function;

  type alert_log_t is protected body
    variable name_v   : line := new string'("tb");
    variable min_lvl  : log_level_t := INFO;
    variable counts   : level_counts_t := (others => 0);

    procedure set_name (name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    procedure set_min_level (level : log_level_t) is
    begin
      min_lvl := level;
    end procedure;

    procedure log (level : log_level_t; msg : string) is
      variable l : line;
    begin
      counts(level) := counts(level) + 1;
      if level >= min_lvl then
        write(l, now, right, 12);
        write(l, string'(" ") & level_image(level) & " " & name_v.all & ": " & msg);
        writeline(output, l);
      end if;
      if level = FAILURE then
        report "failure: " & msg severity failure;
      end if;
    end procedure;

    procedure alert_if (cond : boolean; msg : string; level : log_level_t := ERROR) is
    begin
      if cond then
        log(level, msg);
      end if;
    end procedure;

    procedure alert_if_not_equal (got, expected : std_logic_vector; msg : string) is
    begin
      alert_if(got /= expected, msg & " got 0x" & hex(got) & " expected 0x" & hex(expected));
    end procedure;

    procedure alert_if_not_equal (got, expected : integer; msg : string) is
    begin
      alert_if(got /= expected, msg & " got " & integer'image(got) & " expected " & integer'image(expected));
    end procedure;

    impure function get_count (level : log_level_t) return natural is
    begin
      return counts(level);
    end function;

    impure function error_count return natural is
    begin
      return counts(ERROR) + counts(FAILURE);
    end function;

    procedure report_summary is
      variable l : line;
    begin
      for lv in log_level_t loop
        write(l, level_image(lv));
        write(l, counts(lv), right, 6);
        writeline(output, l);
      end loop;
      if error_count = 0 then
        log(INFO, "PASSED");
      else
        log(ERROR, "FAILED with " & to_string(error_count) & " errors");
      end if;
    end procedure;
  end protected body alert_log_t;

  type random_t is protected body
    variable s1_v : positive := 1;
    variable s2_v : positive := 7;

    procedure seed (name : string) is
      variable h : natural := 0;
    begin
      for i in name'range loop
        h := (h * 31 + character'pos(name(i))) mod 2147483;
      end loop;
      seed(h + 1, name'length + 1);
    end procedure;

    procedure seed (s1, s2 : positive) is
    begin
      s1_v := s1;
      s2_v := s2;
    end procedure;

    impure function rand_real return real is
    begin
      -- two multiplicative congruential generators, combined
      s1_v := (40014 * s1_v) mod 2147483563;
      s2_v := (40692 * s2_v) mod 2147483399;
      return real((s1_v + s2_v) mod 1000000) / 1000000.0;
    end function;

    impure function rand_int (min, max : integer) return integer is
    begin
      return min + integer(rand_real * real(max - min));
    end function;

    impure function rand_slv (len : positive) return std_logic_vector is
      variable v : std_logic_vector(len - 1 downto 0);
    begin
      for i in v'range loop
        v(i) := '1' when rand_real > 0.5 else '0';
      end loop;
      return v;
    end function;

    impure function rand_unsigned (min, max : natural; len : positive) return unsigned is
    begin
      return to_unsigned(rand_int(min, max), len);
    end function;

    impure function rand_bool return boolean is
    begin
      return rand_real >= 0.5;
    end function;

    impure function rand_time (min, max : time) return time is
    begin
      return min + (max - min) * rand_real;
    end function;
  end protected body random_t;
end package body tb_log_pkg;
