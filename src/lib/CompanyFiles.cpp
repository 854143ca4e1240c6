/*
 * Gathers the open company's database connections from the globals into one value.
 */
#include "CompanyFiles.h"

#include "Globals.h"

CompanyFiles CompanyFiles::current()
{
    const Globals& gl = g();
    return {gl.cnYear, gl.cnMaster, gl.cnWork, gl.cnSet1, gl.cnSet};
}
