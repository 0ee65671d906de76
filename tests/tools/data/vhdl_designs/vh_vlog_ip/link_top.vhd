library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ip_comps.all;

entity link_top is
  generic (
    BYTES    : positive := 2;
    FAST     : boolean  := false;
    CRC_POLY : std_logic_vector(15 downto 0) := x"8005"
  );
  port (
    clk, rst : in  std_logic;
    wr, rd   : in  std_logic;
    d        : in  std_logic_vector(8 * BYTES - 1 downto 0);
    q        : out std_logic_vector(8 * BYTES - 1 downto 0);
    crc      : out std_logic_vector(15 downto 0);
    status   : out std_logic_vector(1 downto 0)
  );
end entity;

architecture wrap of link_top is
  function mode_f(quick : boolean) return string is
  begin
    if quick then
      return "FWFT";
    end if;
    return "STD";
  end function;
  constant ECC_ON : std_logic := '1';
begin
  u_fifo : sync_fifo_ip
    generic map (WIDTH => 8 * BYTES, DEPTH_LOG => 5, MODE => mode_f(FAST), ECC => ECC_ON, CLK_MHZ => 125.0)
    port map (clk => clk, rst => rst, wr_en => wr, din => d, rd_en => rd, dout => q,
              full => status(1), empty => status(0));

  u_crc : crc_ip
    generic map (CRC_POLY, x"0000", 1)
    port map (clk, rst, wr, d(7 downto 0), crc);
end architecture;
